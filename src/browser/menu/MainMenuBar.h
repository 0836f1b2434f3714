#pragma once

#include <QObject>
#include <QQmlEngine>

namespace lumetra {

/// The four items by which the user moves through the main menu.
class MainMenuBar : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The content frame holds it")
    Q_PROPERTY(MainMenuBarSelectedItem selectedItem READ selectedItem NOTIFY selectionChanged)

public:
    enum MainMenuBarSelectedItem { MY_PROJECTS, SHARED_WITH_ME, EXPORTED_FILES, SETTINGS };
    Q_ENUM(MainMenuBarSelectedItem)

    MainMenuBarSelectedItem selectedItem() const { return m_selectedItem; }

    Q_INVOKABLE void OnButtonClicked(lumetra::MainMenuBar::MainMenuBarSelectedItem item) {
        m_selectedItem = item;
        Q_EMIT selectionChanged();
    }

Q_SIGNALS:
    /// Also for a press on the item that is selected already.
    void selectionChanged();

private:
    MainMenuBarSelectedItem m_selectedItem = MY_PROJECTS;
};

} // namespace lumetra
