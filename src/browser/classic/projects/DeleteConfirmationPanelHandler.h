#pragma once

#include "browser/classic/navigation/IPcbPanel.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// Asks before the project that it is loaded with is moved to the trash or, if it is there, removed for good.
class DeleteConfirmationPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString bodyText READ bodyText NOTIFY changed)

public:
    DeleteConfirmationPanelHandler() : IPcbPanel(Panel::DELETE_CONFIRMATION_PANEL) {}

    void onLoaded(const PanelDataObject& data) override;
    bool onBackPressed() override;

    QString title() const;
    QString bodyText() const;

    Q_INVOKABLE void onOkBtnClicked();
    Q_INVOKABLE void closePanel();

Q_SIGNALS:
    void changed();

private:
    ProjectMeta m_projectMeta;
};

} // namespace lumetra
