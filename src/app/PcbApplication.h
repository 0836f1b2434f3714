#pragma once

#include "base/Service.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

namespace lumetra {

/// What belongs to this run of the application and outlives every scene.
class PcbApplication : public QObject, public Service<PcbApplication> {
    Q_OBJECT

public:
    PcbApplication();

    /// Made once for each installation.
    const QString& Uuid() const { return m_uuid; }
    /// New at every start.
    const QString& SessionId() const;
    /// Proves to the server that a request without a login comes from this application.
    QString getAuthToken() const;

    /// The newest scene root. Null, with an error in the log, while there is none.
    QObject* hostObject() const;
    /// The names of the scene roots in the order in which they were made.
    const QStringList& NavigationHistory() const { return m_navigationHistory; }
    void printNavHistory() const;
    void registerSceneRoot(QObject* root, const QString& name);

    /// Whether the signed-in user's name or picture changed since a screen last showed them.
    bool ShouldUpdateUserData() const { return m_shouldUpdateUserData; }
    void setShouldUpdateUserData(bool shouldUpdate);

    /// Asks for a crash report about a failure that the application survived.
    void logPcbException(const QString& cause, const QString& customText) { Q_EMIT exceptionLogged(cause, customText); }

Q_SIGNALS:
    void userDataChanged();
    void exceptionLogged(const QString& cause, const QString& customText);

private:
    QString m_uuid;
    QPointer<QObject> m_hostObject;
    QStringList m_navigationHistory;
    bool m_shouldUpdateUserData = false;
};

} // namespace lumetra
