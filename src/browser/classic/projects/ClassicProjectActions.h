#pragma once

#include "protocol/ProjectMeta.h"

#include <functional>

class QObject;

/// Deleting and restoring as the classic panels do it: behind a progress dialog, and with a toast for a failure.
namespace lumetra::ClassicProjectActions {

/// Asks nothing. `onDeleted` runs when the project has left its list.
void deleteProject(QObject* context, const ProjectMeta& project, const std::function<void(DeletionState)>& onDeleted);
/// Says what became of a deleted project, and loads the list that it has left.
void showOutcome(DeletionState state);
void restoreProject(QObject* context, const ProjectMeta& project, const std::function<void()>& onRestored);

} // namespace lumetra::ClassicProjectActions
