#pragma once

#include "base/Service.h"

#include <QHash>
#include <QObject>
#include <QUrl>

namespace lumetra {

namespace PcbLevels {

inline constexpr auto LOGIN_PG = "TabletLogin";
inline constexpr auto PCB_ACCOUNT_SCREEN = LOGIN_PG;
inline constexpr auto PCB_REGISTER_SCREEN = LOGIN_PG;
inline constexpr auto MAIN_MENU_PG = "TabletMainMenu";
inline constexpr auto LAYOUT_EDITOR_PG = "TabletLayoutEditor";
inline constexpr auto SCHEMATIC_EDITOR = "TabletSchematicEditor";

} // namespace PcbLevels

/// Which named scene is showing. It needs no window: the window follows its signals.
class SceneManager : public QObject, public Service<SceneManager> {
    Q_OBJECT

public:
    /// Names the QML file that shows a scene.
    void registerScene(const QString& name, const QUrl& source) { m_sources.insert(name, source); }

    /// Changes the scene once the current event is over, so the caller may belong to the scene that goes. Of several
    /// requests in one event the last counts. Loading the active scene starts it anew.
    void loadScene(const QString& name);

    /// Empty before the first scene.
    QString activeScene() const { return m_activeScene; }
    QUrl activeSource() const { return m_sources.value(m_activeScene); }

Q_SIGNALS:
    /// The window destroys the old scene on this signal.
    void sceneAboutToChange();
    /// The window creates the new scene on this signal.
    void sceneChanged(const QString& name);

private:
    QHash<QString, QUrl> m_sources;
    QString m_activeScene;
    QString m_requestedScene;
};

} // namespace lumetra
