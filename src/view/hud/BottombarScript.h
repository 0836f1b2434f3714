/*
 * Gives QML three read-only texts, each with the signal that tells when to read it again. The
 * getters are static because the object stores nothing, so a missed signal leaves an old text on
 * screen.
 */
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The texts of the layout editor's status bar.
class BottombarScript : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString mousePositionText READ MousePositionText NOTIFY pointerChanged)
    Q_PROPERTY(QString gridInfoText READ GridInfoText NOTIFY gridChanged)
    Q_PROPERTY(QString selectionInfo READ SelectionInfo NOTIFY selectionChanged)

public:
    explicit BottombarScript(QObject* parent = nullptr);

    static QString MousePositionText();
    static QString GridInfoText();
    static QString SelectionInfo();

Q_SIGNALS:
    void pointerChanged();
    void gridChanged();
    void selectionChanged();
};

} // namespace lumetra
