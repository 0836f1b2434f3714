#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <any>

namespace lumetra {

/// The panels that share the classic main menu's area beside the drawer.
enum class Panel {
    PROJECTS,
    PROJECT_DETAIL,
    PROJECT_GALLERY,
    EXPORTS,
    ACCOUNT,
    ABOUT,
    LOADING_DATA,
    PROJECT_COLLAB_MANAGEMENT_PANEL,
    DELETE_CONFIRMATION_PANEL,
    PROJECT_INFO,
    PROJECT_META_INPUT
};

/// As in "project_panel"; the `objectName` of the panel's view.
QString panelName(Panel panel);

/// Whatever a panel is handed, or nothing. Read it with `std::any_cast<ProjectMeta>(&data)`.
using PanelDataObject = std::any;

/// The controller of one panel. Declare it as the `handler` of a `ClassicPanel` in the scene, where the `PanelLoader`
/// finds it.
class IPcbPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("It is the base of the panels' handlers")
    Q_PROPERTY(QString name READ name NOTIFY placeChanged)
    Q_PROPERTY(bool shown READ isShown NOTIFY placeChanged)
    /// A panel that was loaded later lies over the earlier ones.
    Q_PROPERTY(int depth MEMBER m_depth NOTIFY placeChanged)
    /// False while another panel lies over it.
    Q_PROPERTY(bool current MEMBER m_current NOTIFY placeChanged)

public:
    Panel panel() const { return m_panel; }
    QString name() const { return panelName(m_panel); }
    bool isShown() const { return m_shown; }

    /// The panel has been loaded, or returned to.
    virtual void onLoaded(const PanelDataObject&) {}
    /// Another panel has been loaded in its place; a panel that is closed is not told.
    virtual void onUnloaded() {}
    /// The current panel is asked first. One that closes on the back key does so and answers true.
    virtual bool onBackPressed() { return false; }

Q_SIGNALS:
    void placeChanged();

protected:
    explicit IPcbPanel(Panel panel) : m_panel(panel) {}

    Panel m_panel;

private:
    friend class PanelLoader;

    bool m_shown = false;
    bool m_current = false;
    int m_depth = 0;
};

} // namespace lumetra
