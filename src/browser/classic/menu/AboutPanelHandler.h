#pragma once

#include "browser/classic/navigation/IPcbPanel.h"

namespace lumetra {

/// The version, and links to the pages whose addresses the configuration has.
class AboutPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString versionText READ versionText CONSTANT)
    /// Each has a `name`, an `icon`, a `text` and an `address`.
    Q_PROPERTY(QVariantList links READ links CONSTANT)

public:
    AboutPanelHandler() : IPcbPanel(Panel::ABOUT) {}

    static QString versionText();
    static QVariantList links();
    Q_INVOKABLE static void openLink(const QString& address);
};

} // namespace lumetra
