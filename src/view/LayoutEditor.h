#pragma once

#include "app/BaseBehaviour.h"

#include <QQuickItem>

namespace lumetra {

/// The root of the layout editor's scene, in every design. It replays the open project and runs the editor's tools for
/// as long as the scene lives.
class LayoutEditor : public lumetra::BaseBehaviourWithNetworkListener {
    Q_OBJECT
    QML_ELEMENT
    /// The scene's `BoardView`, in whose window the project's cover is drawn.
    Q_PROPERTY(QQuickItem* board MEMBER m_board)

public:
    explicit LayoutEditor(QObject* parent = nullptr);
    ~LayoutEditor() override;

    void Start() override;

private:
    void offerCover();

    QPointer<QQuickItem> m_board;
};

} // namespace lumetra
