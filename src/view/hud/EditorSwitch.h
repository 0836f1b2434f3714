#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Changes between the two editors. Nothing is saved: the design and the project stay in memory for the other one.
class EditorSwitch : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(EditorSwitchStance stance MEMBER m_currentStance NOTIFY editorSwitched)

public:
    enum EditorSwitchStance { LAYOUT_EDITOR, SCHEMATIC_EDITOR };
    Q_ENUM(EditorSwitchStance)

    using QObject::QObject;

    static EditorSwitchStance stanceOfActiveScene();
    static void LoadScene(EditorSwitchStance target);

    /// For a plain button, which switches at once.
    Q_INVOKABLE void onButtonClicked();
    /// For an animated one: asks for the animation, at whose end comes `SetAndBroadcastOnEditorSwitch`.
    Q_INVOKABLE void OnSwitchClicked();
    Q_INVOKABLE void SetAndBroadcastOnEditorSwitch();

Q_SIGNALS:
    /// "SwitchToLayout" or "SwitchToSchematic".
    void animationTriggered(const QString& trigger);
    void editorSwitched(lumetra::EditorSwitch::EditorSwitchStance stance);

private:
    EditorSwitchStance otherStance() const;

    EditorSwitchStance m_currentStance = stanceOfActiveScene();
};

} // namespace lumetra
