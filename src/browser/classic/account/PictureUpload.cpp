/*
 * Takes a picture from the file picker to an upload. `start` reads the picked file and passes its
 * bytes to `resizeImageAndUpload`, which shrinks them asynchronously, encodes the JPEG as base64
 * and gives it to `send`. What happens to the text is up to `send`, which also has to call the
 * `finished` it receives, or the progress display stays open.
 */
#include "browser/classic/account/PictureUpload.h"

#include "app/dialogs/ToastManager.h"
#include "app/dialogs/UiDialogManager.h"
#include "app/images/PcbFileReader.h"
#include "app/images/UniversalImageResizer.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "platform/SystemServices.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "PictureUpload";

} // namespace

void PictureUpload::resizeImageAndUpload(QObject* context, const QByteArray& bytes) const {
    PcbLog::d(LOGTAG, "resizing image if needed...");
    const auto progress =
        UiDialogManager::ShowProgressLinear(context, uiText("project_gallery_downscaling_image"),
                                            uiText("project_gallery_uploading_title"), "hourglass_empty");
    const auto finished = [progress] {
        if (progress)
            progress->Hide();
    };
    const auto onResized = [progress, finished, onReady = send](const QByteArray& jpeg) {
        PcbLog::d(LOGTAG, "img resized.");
        const QString base64 = PcbFileReader::getB64String(jpeg).value_or(QString());
        // The size shown is that of the base64 text, about a third more than the JPEG: 300 bytes
        // become 400 characters.
        if (progress)
            progress->setBody(uiText("project_gallery_uploading_text", int(base64.size())));
        PcbLog::d(LOGTAG, "starting upload ...");
        onReady(base64, finished);
    };
    // `send` is not called when resizing fails, so this path closes the progress display itself.
    UniversalImageResizer::resizeAsync(context, bytes, maxSide, maxSide, jpegQuality, onResized, [finished] {
        finished();
        ToastManager::Instance().show(uiText("img_processing_error"));
    });
}

void PictureUpload::start(QObject* context) const {
    // Copies the upload, because this object may be gone when the user has chosen.
    SystemServices::Instance().pickImage(context, [context, upload = *this](const QString& path) {
        // An empty path ends it quietly, without a progress display or a message.
        if (path.isEmpty())
            return;
        PcbLog::d(LOGTAG, "picked: {0}", path);
        upload.resizeImageAndUpload(context, PcbFileReader::getBytes(path).value_or(QByteArray()));
    });
}

} // namespace lumetra
