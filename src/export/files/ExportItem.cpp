/*
 * Turns the server's record of an exported file into what a list displays, and carries out what
 * the user picks for it. Texts and icons are worked out from the record on each call, with the
 * MIME type deciding the icon. Opening tries the system first and falls back to a download, which
 * ends in a toast whether it worked or not.
 */
#include "export/files/ExportItem.h"

#include "app/dialogs/ToastManager.h"
#include "base/NumberText.h"
#include "base/PcbResourceManager.h"
#include "export/conversion/DownloadableUrlConstructor.h"
#include "export/package/FileSystemUtil.h"
#include "platform/HttpClient.h"
#include "platform/SystemServices.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cmath>

namespace lumetra {

FileType ExportItem::parseFileType(const QString& mimeType) {
    static const QHash<QString, FileType> types{
        {"application/zip", FileType::GBR}, {"application/gerber", FileType::GBR}, {"application/pdf", FileType::PDF},
        {"image/png", FileType::PNG},       {"image/jpeg", FileType::JPG},         {"image/svg+xml", FileType::SVG}};
    // The whole string must match, so a MIME type with parameters after it counts as OTHER.
    return types.value(mimeType, FileType::OTHER);
}

float ExportItem::convertToKb(int bytes) {
    // The factor 100.0 makes this a double before it can overflow an int. For 1000 bytes, 97.66 is
    // rounded to 98 and gives 0.98.
    return float(std::nearbyint(bytes * 100.0 / 1024) / 100);
}

QString ExportItem::icon() const {
    switch (fileType()) {
    case FileType::PDF:
        return "picture_as_pdf";
    case FileType::JPG:
    case FileType::PNG:
    case FileType::SVG:
        return "image";
    case FileType::GBR:
        return "layers";
    case FileType::OTHER:
        break;
    }
    return "insert_drive_file";
}

QString ExportItem::sizeText() const {
    return NumberText::general(convertToKb(m_downloadable.size)) + " kB";
}

QString ExportItem::createdDate() const {
    return LocaleInfo().getShortFormatedDate(m_downloadable.getCreated());
}

QString ExportItem::createdTime() const {
    return LocaleInfo().getShortFormatedTime(m_downloadable.getCreated());
}

QString ExportItem::url() const {
    return DownloadableUrlConstructor::getFullUrl(m_downloadable.uuid, false);
}

void ExportItem::open() const {
    if (!SystemServices::Instance().openUrl(QUrl(url())))
        saveToDownloads();
}

QString ExportItem::freePathIn(const QString& folder, const QString& fileName) {
    // A name of which nothing usable is left becomes "export", so the path never ends in the bare
    // folder.
    const QString name = FileSystemUtil::safeName(fileName).isEmpty() ? "export" : FileSystemUtil::safeName(fileName);
    const QFileInfo plain(QDir(folder).filePath(name));
    QString path = plain.filePath();
    for (int copy = 2; QFileInfo::exists(path); ++copy) {
        // The name is split at its first dot: "board.tar.gz" becomes "board (2).tar.gz". Each try
        // starts from the plain name, so the next is "board (3).tar.gz" and numbers do not pile
        // up.
        const QString suffix = plain.completeSuffix().isEmpty() ? QString() : '.' + plain.completeSuffix();
        path = QDir(folder).filePath(formatText("{0} ({1}){2}", plain.baseName(), copy, suffix));
    }
    return path;
}

void ExportItem::saveToDownloads() const {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation);
    const QString name = m_downloadable.name;
    // Folder and name are captured as copies, because this item may be gone when the reply comes.
    const auto onReply = [folder, name](const HttpResponse& response) {
        // The free name is looked for only now, so files that appeared during the download are
        // taken into account.
        const QString path = freePathIn(folder, name);
        QSaveFile file(path);
        // The order matters: an error page is never written, and the folder exists before the file
        // is opened. QSaveFile puts the file in place only on commit, so a failed write leaves no
        // partial file there.
        const bool isSaved = response.status == 200 && QDir().mkpath(folder) && file.open(QIODevice::WriteOnly) &&
                             file.write(response.body) == response.body.size() && file.commit();
        ToastManager::Instance().show(isSaved ? uiText("downloadable_saved", QDir::toNativeSeparators(path))
                                              : uiText("downloadable_not_saved", QDir::toNativeSeparators(folder)));
    };
    ToastManager::Instance().show(uiText("downloadable_saving"));
    HttpClient::Instance().send({.url = QUrl(url()).toEncoded()}, &ToastManager::Instance(), onReply);
}

void ExportItem::share() const {
    SystemServices::Instance().share(uiText("downloadable_share_subject"), uiText("downloadable_share_body", url()));
}

void ExportItem::remove() const {
    ToastManager::Instance().show(uiText("downloadable_under_development"));
}

} // namespace lumetra
