#pragma once

#include "app/dialogs/ToastManager.h"
#include "base/ZipUtility.h"
#include "export/files/ExportItem.h"
#include "platform/HttpClient.h"
#include "platform/SceneManager.h"
#include "support/BoardScreenTest.h"
#include "support/FaultProxy.h"
#include "support/Outcome.h"
#include "support/TestAccount.h"
#include "sync/SmartProjectManager.h"
#include "sync/net/endpoints/FileEndpoints.h"

namespace lumetra::test {

/// The layout editor with an empty project, on the real server behind a proxy.
class ExportScreenTest : public BoardScreenTest {
protected:
    using Archive = QMap<QString, QByteArray>;

    void openProject(const QString& name = "Amp") {
        // Small previews, since the server draws them at a low priority and a busy machine leaves it little time.
        m_proxy = std::make_unique<FaultProxy>(startServer({{"exports.max_megapixels", "3"}}).address());
        configuration.serverUrl = m_proxy->url();
        start();
        signUp();
        auto& projects = SmartProjectManager::Instance();
        projects.openProject(createProject(name)).loadDataFromNetwork(false, &projects, [&] {
            projects.switchToLayoutEditor();
        });
        waitForScene(PcbLevels::LAYOUT_EDITOR_PG);
    }

    /// `kind` is "gbr", "img" or "pdf".
    void openDialog(const QString& kind) {
        ui().tap("export");
        ui().tap("bt_export_" + kind);
        ui().waitFor("exportLayers");
    }

    void waitForPreview() const {
        ui().waitUntilGone("preview > loading");
        ui().waitFor("previewImage");
    }

    static bool toastComes(const QString& start) {
        return waitUntil([&] { return ToastManager::Instance().lastText().startsWith(start); });
    }

    /// Waits until the server lists one more finished file than at the last call.
    ExportItem nextFile() {
        std::vector<Downloadable> files;
        ++m_fileCount;
        const bool hasCome = waitUntil([&] {
            files = resultOf(DownloadableGetListNetworkDataSource::getList);
            return files.size() == m_fileCount && files.front().getState() == Downloadable::State::DONE;
        });
        if (!hasCome)
            throw std::runtime_error("The exported file does not come");
        return ExportItem(files.front());
    }

    static QByteArray download(const QString& url) {
        QObject context;
        std::optional<QByteArray> body;
        HttpClient::Instance().send({.url = url.toUtf8()}, &context,
                                    [&](const HttpResponse& response) { body = response.body; });
        EXPECT_TRUE(waitUntil([&] { return body.has_value(); }));
        return body.value();
    }

    /// By the middle of each name, as in "top_layer"; info.xml is left out.
    static Archive unpack(const QByteArray& zip) {
        Archive files;
        for (const ZipEntry& entry : ZipUtility::extractAll(zip)) {
            if (entry.name.endsWith(".gbr"))
                files[entry.name.section('.', -2, -2)] = entry.content;
        }
        return files;
    }

    std::unique_ptr<FaultProxy> m_proxy;

private:
    size_t m_fileCount = 0;
};

} // namespace lumetra::test
