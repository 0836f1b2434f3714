#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace lumetra {

/// The string resources for QML. Write the id as a literal in the call: a test checks that the resources have it.
class Strings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    Q_INVOKABLE QString get(const QString& id) const;
    /// `arguments` is an array, or one value.
    Q_INVOKABLE QString get(const QString& id, const QVariant& arguments) const;
};

} // namespace lumetra
