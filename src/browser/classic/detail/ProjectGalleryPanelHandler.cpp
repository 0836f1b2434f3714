/*
 * Shows a project's pictures and lets the user add or delete them. Neither action edits the local
 * list: after the server has accepted it, the whole project is fetched again and replaces
 * `m_projectMeta`. A `finished` callback is handed through each chain and closes the progress
 * dialog at its end, whether that is the reload or an error. Leaving the panel passes the current
 * record to the one below.
 */
#include "browser/classic/detail/ProjectGalleryPanelHandler.h"

#include "app/dialogs/UiDialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "browser/classic/account/PictureUpload.h"
#include "browser/classic/detail/ProjectRecord.h"
#include "browser/classic/navigation/PanelLoader.h"
#include "browser/data/BrowserFeedback.h"
#include "sync/net/ClientErrors.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

namespace {

constexpr auto LOGTAG = "ProjectGalleryPanelHandler";
// Limits the longer side: a picture of 4096 by 2048 pixels goes up as 1024 by 512.
constexpr int MAX_SIDE = 1024;
constexpr int JPEG_QUALITY = 71;

// Builds the error handler shared by upload and deletion. `finished` runs first, so the progress
// dialog is told to close before the failure is shown.
OnResponseError reporting(const QString& what, const std::function<void()>& finished) {
    return [what, finished](qint64 code, const QString& text) {
        finished();
        BrowserFeedback::showFailure(what, ClientErrors::describe(code, text));
    };
}

} // namespace

void ProjectGalleryPanelHandler::onLoaded(const PanelDataObject& data) {
    const auto* given = std::any_cast<ProjectMeta>(&data);
    const ProjectMeta project = given ? *given : m_projectMeta;
    // A list's record counts the pictures, but does not name them.
    m_loading = project.images.empty() && project.imagesCount != 0;
    // `m_loading` is set before this call because the signals it emits make the view read the
    // state. A record with a count of 3 and no images thus shows as loading, not as an empty
    // gallery.
    setProjectMeta(project);
    if (m_loading)
        reloadImages([] {});
}

bool ProjectGalleryPanelHandler::onBackPressed() {
    // The record goes back with the pictures as they are now, so the panel below does not return
    // to an outdated one.
    PanelLoader::Instance().close(panel(), m_projectMeta);
    return true;
}

QStringList ProjectGalleryPanelHandler::images() const {
    QStringList uuids;
    for (const PcbImage& image : m_projectMeta.images)
        uuids.append(image.uuid);
    return uuids;
}

void ProjectGalleryPanelHandler::OnAddImageBtnClicked() {
    // `upload` matches the signature of `send`: it gets the encoded picture and the callback that
    // ends the progress dialog.
    PictureUpload{MAX_SIDE, JPEG_QUALITY, std::bind_front(&ProjectGalleryPanelHandler::upload, this)}.start(this);
}

void ProjectGalleryPanelHandler::toggleMode() {
    m_editMode = !m_editMode;
    Q_EMIT changed();
}

void ProjectGalleryPanelHandler::OnDeleteClicked(const QString& imageUuid) {
    PcbLog::d(LOGTAG, "Del clicked :: {0}", imageUuid);
    // The uuid is captured by value, as the reference may be gone by the time the user answers.
    BrowserFeedback::confirm(this, uiText("project_gallery_remove_image_topic"),
                             uiText("project_gallery_remove_image_body"),
                             [this, imageUuid] { deleteImage(imageUuid); });
}

bool ProjectGalleryPanelHandler::hasEditAccess() const {
    const AccessControll access = m_projectMeta.getCurrentAccess();
    // Excludes two levels instead of listing the permitted ones, so owner, admin and editor all
    // pass.
    return access != AccessControll::READER && access != AccessControll::NO_ACCESS;
}

void ProjectGalleryPanelHandler::setProjectMeta(const ProjectMeta& project) {
    m_projectMeta = project;
    Q_EMIT imagesChanged();
    Q_EMIT changed();
}

void ProjectGalleryPanelHandler::reloadImages(const Finished& finished) {
    // Remembered for the answer, which may come after another project has been loaded. It is then
    // dropped, though `finished` still runs so that no dialog is left open.
    const QString uuid = m_projectMeta.uuid;
    ProjectRecord::fetch(this, uuid, [this, uuid, finished](const std::optional<ProjectMeta>& whole) {
        finished();
        if (uuid != m_projectMeta.uuid)
            return;
        m_loading = false;
        // A failed fetch keeps the present record, but the loading state has ended and the view is
        // told so.
        setProjectMeta(whole.value_or(m_projectMeta));
    });
}

void ProjectGalleryPanelHandler::upload(const QString& base64, const Finished& finished) {
    PushImageNetworkDataSource::pushImage(m_projectMeta, {}, PcbImage::Type::PROJECT_OTHER, base64,
                                          {this,
                                           [this, finished] {
                                               PcbLog::d(LOGTAG, "upload OK.");
                                               // `finished` is passed on rather than called, so the
                                               // dialog stays until the new picture is in the list.
                                               reloadImages(finished);
                                           },
                                           reporting(uiText("project_gallery_upload_error"), finished)});
}

void ProjectGalleryPanelHandler::deleteImage(const QString& imageUuid) {
    const auto progress =
        UiDialogManager::ShowProgressLinear(this, uiText("project_gallery_remove_progress_body"),
                                            uiText("project_gallery_remove_progress_title"), "hourglass_empty");
    // Takes the place of the callback that `PictureUpload` supplies for uploads, so both actions
    // can share `reloadImages` and `reporting`.
    const Finished finished = [progress] {
        if (progress)
            progress->Hide();
    };
    DeleteImageNetworkDataSource::deleteImage({.uuid = imageUuid}, m_projectMeta,
                                              {this, [this, finished] { reloadImages(finished); },
                                               reporting(uiText("project_gallery_remove_error"), finished)});
}

} // namespace lumetra
