#pragma once

#include "model/elements/PinSelectionHolder.h"
#include "model/elements/TrackBasedObject.h"

namespace lumetra {

/// The side of a track that runs on the schematic sheet: a route of horizontal and vertical legs between two pins.
class SchematicWire : public TrackBasedObject {
public:
    /// How near to the route the wire tool must be.
    static constexpr float WIRE_TOOL_DISTANCE = 0.5f;

    /// While one is open on this thread, routes are laid anew by their bends, detours or the way of least harm only,
    /// without a search round what is in the way: for the live frames of a drag or of the wire tool, which should not
    /// wait for one. Where the pointer is released, the routes are laid once more outside it, and that is recorded.
    class [[nodiscard]] LiveRoutes {
    public:
        LiveRoutes();
        ~LiveRoutes();
        LiveRoutes(const LiveRoutes&) = delete;
        LiveRoutes& operator=(const LiveRoutes&) = delete;
    };

    std::optional<PinSelectionHolder> connectedPin1;
    std::optional<PinSelectionHolder> connectedPin2;
    /// Which way a new bend turns. Not stored.
    bool IsBreakpointMirrored = false;
    /// From the first link's pin to the second's; empty for a track that is only on the board.
    CoordList schematicCoordList;

    /// Drops the links and the route.
    void reset();

    /// The corner of the bend between the two points.
    MetricCoord getBreakPoint(MetricCoord startPoint, MetricCoord endPoint) const;
    void addSectionWithBreakpoint(MetricCoord startPoint, MetricCoord endPoint);
    /// Lays a route between two anchored links, if there is none yet.
    void addMissingRoute();
    /// Takes both ends to where their pins are now; an end whose link is not anchored stays where it is. Does nothing
    /// without a route or an anchored link.
    void refreshConnectedCoords();
    /// The route through the points that the user placed, the first on the first link's pin, and then to the second
    /// link's pin by the way that the sheet picks itself: the bend of `IsBreakpointMirrored` if it is clean, else the
    /// other, a detour or the way of least harm, as `refreshConnectedCoords` lays the ends. Does nothing without
    /// points or an anchored second link.
    void layBendToEnd(const CoordList& placed);

    void simplifySchematicWire();
    void eliminateShortBreakpoints();
    void eliminateIntermediateBreakpoints();

    /// Ends this wire at a new junction, which it adds to the store, and returns the rest of the wire for the caller
    /// to add. Null, and nothing changes, when the point is not on the route.
    std::shared_ptr<Track> splitSchematicWireAtPoint(MetricCoord coord);
    /// Continues this wire with the other one, which leaves the store, across the pin that both hang on: that of
    /// `junction`, if given. False, and nothing changes, when they share none.
    bool mergeWithTrack(Track& trackToMerge, const Junction* junction = nullptr);
    /// The leg under the point, as a selected track to draw.
    std::shared_ptr<Track> getCopyOfSectionForRendering(MetricCoord coord) const;

    /// Which ends are linked to it: 0 none, 1 the first, 2 the second, 3 both.
    int getPinIndexForConnectable(const ConnectablePcbElement& connectable) const;
    /// Likewise, which ends lie on it on the board.
    int getPinIndexForConnectableOnUI(const ConnectablePcbElement& connectable) const;

    bool schematicElementContains(MetricCoord coord) const override;

    void storedFields(StoredFields& fields) override;

protected:
    using TrackBasedObject::TrackBasedObject;

    void resetForCopy() override { IsBreakpointMirrored = false; }
};

} // namespace lumetra
