/*
 * Scripts a whole download in three linked replies: the search result names a part, the
 * description answers with a signed address on this same server, and that address yields the
 * archive. Tests change an entry of the reply map to break one link.
 */
#pragma once

#include "base/ZipUtility.h"
#include "support/Paths.h"
#include "support/ScriptedServer.h"

#include <QMap>

namespace lumetra::test {

/// Stands in for the parts-search service. Every search finds one timer, whose library file is a built-in one.
struct PartsService : ScriptedServer {
    static constexpr auto SEARCH = "api/v1/parts/search";
    static constexpr auto DESCRIPTION = "api/v1/parts/download_part";
    static constexpr auto ARCHIVE = "part.zip";
    static constexpr auto SIGNATURE = "s1gnature";

    PartsService() {
        // The map is read at each request, so a reply changed later takes effect at once. A path
        // without an entry gets a 404.
        answer = [this](const Request& request) { return replies.value(request.path, {404}); };
    }

    // Has to stay above the replies, whose initialiser packs it into the archive.
    QByteArray library = readFile(sourcePath("resources/parts/ICs/timer-ne555-soic-8.lbr"));
    QMap<QByteArray, Reply> replies{
        {SEARCH, {200, R"({"hits": 1, "results": [{"part_number": "TM555", "manufacturer": "Acme",
                           "short_description": "A timer", "package": {"name": "SO-8"}}]})"}},
        {DESCRIPTION, {200, R"({"url": ")" + address().toUtf8() + '/' + ARCHIVE + "?key=" + SIGNATURE + "\"}"}},
        {ARCHIVE, {200, ZipUtility::pack({{"TM555.lbr", library}, {"readme.txt", "Thank you"}})}}};
};

} // namespace lumetra::test
