#pragma once

#include "protocol/ProjectMeta.h"
#include "sync/net/Callbacks.h"

/// The network work of the `SmartProjectManager`, in which each step stores what it gets. A chain ends at its first
/// failure, and stops silently when the context of its callbacks goes.
namespace lumetra::SmartProjectLoader {

/// The project's record, its sync information, its snippets and, unless `wasOutOfSync`, the user's editor settings.
void loadProjectFromScratch(const QString& projectUuid, bool wasOutOfSync, const Callbacks<>& callbacks);
/// The sync information and the new snippets.
void reloadProject(const QString& projectUuid, const Callbacks<>& callbacks);

void loadFullMetaFromNetwork(const QString& projectUuid, const Callbacks<>& callbacks);
/// The new snippets in one request instead of in pages; this one also replays them.
void loadSnippetsFromNetwork(const QString& projectUuid, const QString& outOfSyncId, const Callbacks<>& callbacks);

/// `imageData` is Base64.
void pushImage(const ProjectMeta& project, const std::optional<QString>& imageUuid, PcbImage::Type type,
               const QString& imageData, const Callbacks<>& callbacks);

} // namespace lumetra::SmartProjectLoader
