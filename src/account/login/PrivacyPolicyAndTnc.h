#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// Opens the terms of use and the privacy policy, where the configuration has their addresses.
class PrivacyPolicyAndTnc : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool hasTnc READ hasTnc CONSTANT)
    Q_PROPERTY(bool hasPp READ hasPp CONSTANT)

public:
    bool hasTnc() const;
    bool hasPp() const;

    Q_INVOKABLE void OpenTnc() const;
    Q_INVOKABLE void OpenPp() const;
};

} // namespace lumetra
