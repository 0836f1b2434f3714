#pragma once

#include "browser/classic/navigation/IPcbPanel.h"

#include <QColor>

namespace lumetra {

/// The drawer of the classic main menu: the user's name and picture, and the ways to the panels.
class PcbDrawerHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The main menu holds it")
    Q_PROPERTY(QString headerText MEMBER m_headerText NOTIFY userChanged)
    Q_PROPERTY(QString imageUuid MEMBER m_imageUuid NOTIFY userChanged)
    /// Nothing can be chosen until the user is known.
    Q_PROPERTY(bool ready MEMBER m_ready NOTIFY userChanged)
    Q_PROPERTY(Item selection MEMBER m_selection NOTIFY selectionChanged)
    /// Only in a narrow window, where it slides over the panels.
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QColor selectedColor READ selectedColor CONSTANT)
    Q_PROPERTY(QColor inactiveColor READ inactiveColor CONSTANT)

public:
    /// `Account` is the header's picture.
    enum class Item { Projects, Received, Trash, Downloads, About, Account };
    Q_ENUM(Item)

    PcbDrawerHandler();

    bool isOpen() const { return m_open; }
    Q_INVOKABLE void setOpen(bool open);
    static QColor selectedColor();
    static QColor inactiveColor();

    Q_INVOKABLE void onItemClick(lumetra::PcbDrawerHandler::Item item);

Q_SIGNALS:
    void userChanged();
    void selectionChanged();
    void openChanged();

private:
    void redrawUserData();
    /// The selection follows what is showing, whoever loaded it.
    void followPanel(Panel panel);
    void makeSelection(Item item);

    QString m_headerText = "...";
    QString m_imageUuid;
    Item m_selection = Item::Projects;
    bool m_ready = false;
    bool m_open = false;
};

} // namespace lumetra
