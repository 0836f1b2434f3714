#pragma once

#include "browser/classic/navigation/IPcbPanel.h"

namespace lumetra {

/// The handler of a panel that takes no data, and whose content needs nothing of the navigator but to be shown.
class PlainPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Kind kind READ kind WRITE setKind NOTIFY placeChanged REQUIRED)

public:
    enum class Kind {
        LoadingData = int(Panel::LOADING_DATA),
        Exports = int(Panel::EXPORTS),
        Account = int(Panel::ACCOUNT)
    };
    Q_ENUM(Kind)

    PlainPanelHandler() : IPcbPanel(Panel::LOADING_DATA) {}

    Kind kind() const { return Kind(panel()); }
    void setKind(Kind kind) {
        m_panel = Panel(kind);
        Q_EMIT placeChanged();
    }
    void onLoaded(const PanelDataObject&) override { Q_EMIT loaded(); }

Q_SIGNALS:
    void loaded();
};

} // namespace lumetra
