/*
 * Lets the user browse folders and pick one file. Each change of folder or filter goes through
 * list(), which rebuilds the entries and drops the selection. Confirming a selection stores its
 * path in m_pickedPath, and the closed signal hands that path to the callback, still empty if
 * nothing was confirmed.
 */
#include "app/images/PcbImagePicker.h"

#include "base/PcbResourceManager.h"

#include <QStandardPaths>

namespace lumetra {

namespace {

const QStringList IMAGE_FILES{"*.jpg", "*.jpeg", "*.png"};
const QStringList NEVER_SHOWN{"*.lnk", "*.tmp", "*.zip", "*.rar", "*.exe"};

QDir startFolder() {
    const QDir pictures(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation));
    return pictures.exists() ? pictures : QDir::home();
}

} // namespace

PcbImagePicker::PcbImagePicker(std::function<void(const QString&)> onPicked)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/App/ImagePickerView.qml")), m_folder(startFolder()) {
    title = uiText("image_picker_title");
    affirmativeText = uiText("image_picker_load");
    dismissiveText = uiText("common_cancel");
    connect(this, &PcbDialog::closed, this, [this, onPicked = std::move(onPicked)] { onPicked(m_pickedPath); });
    list();
}

void PcbImagePicker::setAllFiles(bool allFiles) {
    m_allFiles = allFiles;
    list();
}

void PcbImagePicker::choose(const QString& path) {
    // Going up with ".." from /a/b gives /a rather than /a/b/.., and an absolute path replaces the
    // folder shown.
    const QFileInfo entry(QDir::cleanPath(m_folder.absoluteFilePath(path)));
    if (entry.isDir()) {
        m_folder.setPath(entry.filePath());
        list();
    } else {
        m_selectedName = path;
        Q_EMIT changed();
    }
}

void PcbImagePicker::OnAffirmativeButtonClicked() {
    // The path is stored before the base class runs, because the closed handler reads
    // m_pickedPath.
    if (isAffirmativeEnabled())
        m_pickedPath = m_folder.absoluteFilePath(m_selectedName);
    PcbDialog::OnAffirmativeButtonClicked();
}

void PcbImagePicker::list() {
    m_entries.clear();
    m_selectedName.clear();
    // AllDirs returns folders whatever the name filter says. A folder named x.zip stays too, since
    // only files are tested against NEVER_SHOWN.
    for (const QFileInfo& entry : m_folder.entryInfoList(m_allFiles ? QStringList() : IMAGE_FILES,
                                                         QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot,
                                                         QDir::DirsFirst | QDir::IgnoreCase)) {
        if (entry.isDir() || !QDir::match(NEVER_SHOWN, entry.fileName()))
            m_entries << QVariantMap{{"name", entry.fileName()}, {"isFolder", entry.isDir()}};
    }
    Q_EMIT listChanged();
    Q_EMIT changed();
}

} // namespace lumetra
