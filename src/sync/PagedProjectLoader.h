#pragma once

#include "protocol/SnippetRecord.h"
#include "sync/net/Callbacks.h"

#include <vector>

/// Downloads what the open project's history has beyond the newest server stamp that this device holds.
namespace lumetra::PagedProjectLoader {

/// Merges each page as it arrives, so a download that fails half-way leaves a shorter history, but never one with a
/// gap. Nothing is replayed.
void loadSnippets(const QString& projectUuid, const Callbacks<>& callbacks);

void processReceivedSnippets(std::vector<SnippetRecord> records);

} // namespace lumetra::PagedProjectLoader
