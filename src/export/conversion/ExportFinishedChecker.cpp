/*
 * Polls the server on a timer for one file's metadata, and turns the first answer or the end of
 * the polls into a single callback. The running timer marks that the outcome is still open.
 */
#include "export/conversion/ExportFinishedChecker.h"

#include "sync/net/endpoints/FileEndpoints.h"

namespace lumetra {

ExportFinishedChecker::ExportFinishedChecker(std::chrono::milliseconds pollInterval) {
    m_timer.setInterval(pollInterval);
    connect(&m_timer, &QTimer::timeout, this, &ExportFinishedChecker::checkAvailability);
}

void ExportFinishedChecker::StartChecking(const QString& uuid, std::function<void()> onReady,
                                          std::function<void()> onError) {
    m_uuid = uuid;
    m_onReady = std::move(onReady);
    m_onError = std::move(onError);
    m_timer.start();
}

void ExportFinishedChecker::checkAvailability() {
    DownloadableGetMetaNetworkDataSource::getMeta(m_uuid,
                                                  {this, [this](const DownloadableMeta&) { report(m_onReady); }});
    // At an interval of 1000 ms the first poll leaves after one second and the 30th after about
    // 30.
    if (++m_polls == MAX_POLLS)
        report(m_onError);
}

void ExportFinishedChecker::report(const std::function<void()>& outcome) {
    // Polls can overlap, so an answer may arrive after the outcome; the stopped timer makes it
    // count for nothing.
    if (!m_timer.isActive())
        return;
    ForceStop();
    outcome();
}

} // namespace lumetra
