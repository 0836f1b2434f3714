#pragma once

#include "model/store/Connection.h"

/// The highlighting of the rubber-wire tool: which pads are marked as joined.
namespace lumetra::ConnectionSelector {

/// The first pad that contains the point, within groups too.
std::shared_ptr<ConnectablePcbElement> GetConnectableAtCoord(MetricCoord coord);

/// Marks the pad and all that the store's connections join to it.
void findAndSelectRelatedItemsForConnection(ConnectablePcbElement& connectable);
void DeselectAllConnectableItem();

/// Lists each of the two pads in the other's `connectedUuids` or, when they list one another, takes that back.
void tryAddConnection(const Connection& connection);

} // namespace lumetra::ConnectionSelector
