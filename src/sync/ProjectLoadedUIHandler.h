#pragma once

#include "sync/ProjectError.h"

#include <vector>

/// Sums up the problems of a load.
namespace lumetra::ProjectLoadedUIHandler {

/// Logs how many there are of each severity, in the order in which the severities first occur.
void printResult(const std::vector<ProjectError>& errorsWhileLoading);
QString statusMessage(const std::vector<ProjectError>& errorsWhileLoading);

} // namespace lumetra::ProjectLoadedUIHandler
