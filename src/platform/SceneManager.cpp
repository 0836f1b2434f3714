#include "platform/SceneManager.h"

#include <QTimer>

namespace lumetra {

void SceneManager::loadScene(const QString& name) {
    const bool scheduled = !m_requestedScene.isEmpty();
    m_requestedScene = name;
    if (scheduled)
        return;
    QTimer::singleShot(0, this, [this] {
        const QString scene = std::exchange(m_requestedScene, {});
        Q_EMIT sceneAboutToChange();
        m_activeScene = scene;
        Q_EMIT sceneChanged(scene);
    });
}

} // namespace lumetra
