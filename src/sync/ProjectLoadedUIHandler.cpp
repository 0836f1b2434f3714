/*
 * Counts the errors of a load by severity for the log, and picks the user's status text by whether
 * there were any.
 */
#include "sync/ProjectLoadedUIHandler.h"

#include "base/PcbEnumParser.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"

#include <set>

namespace lumetra::ProjectLoadedUIHandler {

namespace {

constexpr auto LOGTAG = "ProjectLoadedUIHandler";

} // namespace

void printResult(const std::vector<ProjectError>& errorsWhileLoading) {
    PcbLog::d(LOGTAG, "******************** PROJECT LOADING ERROR STATUS ********************");
    std::set<ProjectErrorType> printed;
    for (const ProjectError& error : errorsWhileLoading) {
        // The set lets only the first error of a type through, and the count then runs over the
        // whole list: WARNING, ERROR, WARNING logs 2 for WARNING, then 1 for ERROR.
        if (printed.insert(error.type).second) {
            PcbLog::d(LOGTAG, "{0} : {1}", PcbEnumParser::nameOf(error.type),
                      std::ranges::count(errorsWhileLoading, error.type, &ProjectError::type));
        }
    }
    PcbLog::d(LOGTAG, "**********************************************************************");
}

QString statusMessage(const std::vector<ProjectError>& errorsWhileLoading) {
    // One WARNING is enough for the text with errors.
    return errorsWhileLoading.empty() ? uiText("project_loading_success") : uiText("project_loading_with_errors");
}

} // namespace lumetra::ProjectLoadedUIHandler
