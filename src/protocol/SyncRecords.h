#pragma once

#include <QString>

#include <boost/describe.hpp>

#include <vector>

namespace lumetra {

/// The server's view of a project's history.
struct SyncInfoV2 {
    qint64 lastCommitMillis = 0;
    QString lastCommitId;
    int commitCount = 0;
};
BOOST_DESCRIBE_STRUCT(SyncInfoV2, (), (lastCommitMillis, lastCommitId, commitCount))

/// How the server has divided a download of snippets.
struct SnippetPageInfo {
    int totalPages = 0;
    bool requestPageDetails = false;
    /// The snippet uuids by page number; only meaningful with `requestPageDetails`.
    std::vector<std::vector<QString>> pageDetails;
};
BOOST_DESCRIBE_STRUCT(SnippetPageInfo, (), (totalPages, requestPageDetails, pageDetails))

struct UndoRedoResponseDto {
    qint64 lastCommitMillis = 0;
    QString lastCommitId;
    QString head;
};
BOOST_DESCRIBE_STRUCT(UndoRedoResponseDto, (), (lastCommitMillis, lastCommitId, head))

} // namespace lumetra
