#include "export/files/ExportItem.h"

#include "app/dialogs/ToastManager.h"
#include "base/NumberText.h"
#include "base/PcbResourceManager.h"
#include "export/conversion/DownloadableUrlConstructor.h"
#include "platform/SystemServices.h"

#include <cmath>

namespace lumetra {

FileType ExportItem::parseFileType(const QString& mimeType) {
    static const QHash<QString, FileType> types{
        {"application/zip", FileType::GBR}, {"application/gerber", FileType::GBR}, {"application/pdf", FileType::PDF},
        {"image/png", FileType::PNG},       {"image/jpeg", FileType::JPG},         {"image/svg+xml", FileType::SVG}};
    return types.value(mimeType, FileType::OTHER);
}

float ExportItem::convertToKb(int bytes) {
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
        ToastManager::Instance().show(uiText("downloadable_not_opened"));
}

void ExportItem::share() const {
    SystemServices::Instance().share(uiText("downloadable_share_subject"), uiText("downloadable_share_body", url()));
}

void ExportItem::remove() const {
    ToastManager::Instance().show(uiText("downloadable_under_development"));
}

} // namespace lumetra
