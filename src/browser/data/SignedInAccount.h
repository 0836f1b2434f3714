#pragma once

#include <QObject>
#include <QQmlEngine>

namespace lumetra {

/// The signed-in user and their unit system, as any screen shows them. It follows every change by itself.
class SignedInAccount : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString userName READ userName NOTIFY userChanged)
    Q_PROPERTY(QString userEmail READ userEmail NOTIFY userChanged)
    Q_PROPERTY(QString imageUuid READ imageUuid NOTIFY userChanged)
    Q_PROPERTY(bool metric READ isMetric NOTIFY unitChanged)

public:
    explicit SignedInAccount(QObject* parent = nullptr);

    /// These three are empty until the user has been loaded.
    QString userName() const;
    QString userEmail() const;
    QString imageUuid() const;
    bool isMetric() const;

Q_SIGNALS:
    void userChanged();
    void unitChanged();
};

} // namespace lumetra
