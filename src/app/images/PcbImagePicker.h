#pragma once

#include "app/dialogs/PcbDialog.h"

#include <QDir>

namespace lumetra {

/// The file browser behind `SystemServices::pickImage` on a desktop.
class PcbImagePicker : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString folder READ folder NOTIFY listChanged)
    Q_PROPERTY(bool atRoot READ isAtRoot NOTIFY listChanged)
    Q_PROPERTY(bool readable READ isReadable NOTIFY listChanged)
    /// Folders first; each has a `name` and `isFolder`.
    Q_PROPERTY(QVariantList entries MEMBER m_entries NOTIFY listChanged)
    Q_PROPERTY(bool allFiles MEMBER m_allFiles WRITE setAllFiles NOTIFY listChanged)
    Q_PROPERTY(QString selectedName MEMBER m_selectedName NOTIFY changed)

public:
    /// Starts in the user's pictures. `onPicked` gets the path, or the empty text when the dialog closes without one.
    explicit PcbImagePicker(std::function<void(const QString& path)> onPicked);

    QString folder() const { return m_folder.absolutePath(); }
    bool isAtRoot() const { return m_folder.isRoot(); }
    bool isReadable() const { return m_folder.isReadable(); }
    void setAllFiles(bool allFiles);

    /// Enters a folder or selects a file. The path may be relative to the folder shown, as ".." is.
    Q_INVOKABLE void choose(const QString& path);

    bool isAffirmativeEnabled() const override { return !m_selectedName.isEmpty(); }
    void OnAffirmativeButtonClicked() override;

Q_SIGNALS:
    void listChanged();

private:
    void list();

    QDir m_folder;
    QVariantList m_entries;
    bool m_allFiles = false;
    QString m_selectedName;
    QString m_pickedPath;
};

} // namespace lumetra
