#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Base of the C++ root of a scene. Declare the derived class in the scene's QML file; it lives as long as the scene.
class BaseBehaviour : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS

public:
    /// Runs once the whole scene exists. A test without a window calls it itself.
    virtual void Start();

protected:
    /// `name` is the derived class's, for the navigation history.
    explicit BaseBehaviour(const QString& name, QObject* parent = nullptr);

private:
    void classBegin() override {}
    void componentComplete() override { Start(); }
};

/// Base of the roots of scenes that talk to the server: each starts the connectivity watcher anew.
class BaseBehaviourWithNetworkListener : public lumetra::BaseBehaviour {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Start() override;

protected:
    explicit BaseBehaviourWithNetworkListener(const QString& name, QObject* parent = nullptr);
};

} // namespace lumetra
