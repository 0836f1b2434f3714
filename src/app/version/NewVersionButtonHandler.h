#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace lumetra {

/// Behind the main menu's button that appears when there is a newer version.
class NewVersionButtonHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool shown READ isShown NOTIFY shownChanged)

public:
    explicit NewVersionButtonHandler(QObject* parent = nullptr);

    bool isShown() const { return m_versionNumber.has_value(); }

    Q_INVOKABLE void onBtnClick();

Q_SIGNALS:
    void shownChanged();

private:
    void offer(std::optional<int> versionNumber);

    std::optional<int> m_versionNumber;
};

} // namespace lumetra
