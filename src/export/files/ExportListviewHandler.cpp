/*
 * Fetches the list of exported files and keeps the items, the loading flag and the error text in
 * step for the view. A load ends in either new items or an error, and both go through setState.
 */
#include "export/files/ExportListviewHandler.h"

#include "app/dialogs/ToastManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/FileEndpoints.h"

namespace lumetra {

void ExportListviewHandler::loadData() {
    PcbLog::d("ExportListviewHandler", "loading data ...");
    setState(true);
    m_request = std::make_unique<QObject>();
    const auto onError = [this](qint64 code, const QString& text) {
        setState(false, ClientErrors::describe(code, text));
        // This relies on setState having run just before. With items on display the error text is
        // empty, so the toast is then the only sign of the failure and is shown regardless of the
        // setting.
        if (m_toastsEveryFailure || m_errorText.isEmpty())
            ToastManager::Instance().show(uiText("downloadable_error_loading_from_network"));
    };
    DownloadableGetListNetworkDataSource::getList(
        {m_request.get(), [this](const std::vector<Downloadable>& files) { setupListItems(files); }, onError});
}

void ExportListviewHandler::setupListItems(const std::vector<Downloadable>& files) {
    m_items.clear();
    for (const Downloadable& file : files)
        m_items << QVariant::fromValue(ExportItem(file));
    Q_EMIT itemsChanged();
    // This comes after the items are replaced, because setState looks at whether the list is
    // empty.
    setState(false);
}

void ExportListviewHandler::setState(bool loading, const QString& errorText) {
    m_loading = loading && m_items.isEmpty();
    m_errorText = m_items.isEmpty() ? errorText : QString();
    Q_EMIT stateChanged();
}

} // namespace lumetra
