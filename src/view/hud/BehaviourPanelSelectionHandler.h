#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The highlight of a tool palette in which every button has a place of its own.
class BehaviourPanelSelectionHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Empty while no button is highlighted.
    Q_PROPERTY(QString selectedButton MEMBER m_selectedButton NOTIFY changed)
    Q_PROPERTY(qreal highlightAlpha READ highlightAlpha CONSTANT)

public:
    using QObject::QObject;

    static qreal highlightAlpha() { return 0.3; }

    /// A button that starts no drawing or pointing tool clears the highlight.
    Q_INVOKABLE void makeSelection(const QString& button);
    Q_INVOKABLE void deselect() { makeSelection({}); }

Q_SIGNALS:
    void changed();

private:
    QString m_selectedButton = "bt_zoom";
};

} // namespace lumetra
