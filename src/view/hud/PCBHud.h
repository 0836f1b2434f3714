#pragma once

#include "view/hud/EditorExit.h"

#include <memory>

namespace lumetra {

/// What the layout editor's buttons do, in every design. A tool button or a selection action is first offered to the
/// active tool, which may take it as the request to finish its work.
class PCBHud : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::EditorExit* exit READ exit CONSTANT)
    /// The name of the active tool's `ToolButton`.
    Q_PROPERTY(QString activeTool READ activeTool NOTIFY activeToolChanged)
    Q_PROPERTY(bool applyButtonVisible READ isApplyButtonVisible NOTIFY applyButtonVisibleChanged)
    Q_PROPERTY(bool canGroup READ canGroup NOTIFY selectionChanged)
    Q_PROPERTY(bool canUngroup READ canUngroup NOTIFY selectionChanged)
    /// The offline editor has no server to fetch from.
    Q_PROPERTY(bool canPull READ canPull NOTIFY projectChanged)
    /// Set by the scene while a panel is open that keeps the back key from leaving the editor.
    Q_PROPERTY(bool panelOpen MEMBER m_panelOpen NOTIFY panelOpenChanged)

public:
    explicit PCBHud(QObject* parent = nullptr);

    EditorExit* exit() { return &m_exit; }
    static QString activeTool();
    static bool isApplyButtonVisible();
    static bool canGroup();
    static bool canUngroup();
    static bool canPull();

    /// `{icon, label, hint}` of a `ToolButton`. With a mouse the view button is the one that selects.
    Q_INVOKABLE QVariantMap describeTool(const QString& name) const;
    Q_INVOKABLE void onToolClicked(const QString& name);
    Q_INVOKABLE void onApplyBtnClicked();

    Q_INVOKABLE void onActionDeleteButtonClicked();
    Q_INVOKABLE void onActionDuplicateButtonClicked();
    Q_INVOKABLE void onActionRotateButtonClicked();
    Q_INVOKABLE void onActionSnaptoGridButtonClicked();
    Q_INVOKABLE void onActionMirrorHorizontalButtonClicked();
    Q_INVOKABLE void onActionMirrorVerticalButtonClicked();
    Q_INVOKABLE void onActionGroupButtonClicked();
    Q_INVOKABLE void onActionUngroupButtonClicked();
    /// Deselects.
    Q_INVOKABLE void onActionBackButtonClicked();

    Q_INVOKABLE void onMacroBtnClicked();
    Q_INVOKABLE void onSaveMacroButtonClicked();
    Q_INVOKABLE void onConnectivityBtnClicked();
    Q_INVOKABLE void onActionDRCButtonClicked();
    Q_INVOKABLE void onAutoRouteBtnClicked();

    /// For the button that opens the export menu.
    Q_INVOKABLE void onExportButtonClicked();
    Q_INVOKABLE void onExportToGbrButtonClicked();
    Q_INVOKABLE void onExportToPdfButtonClicked();
    Q_INVOKABLE void onExportToImgButtonClicked();

    Q_INVOKABLE void openLayerSelector();
    Q_INVOKABLE void openComplexityManager();
    Q_INVOKABLE void onCenterCameraClicked();
    Q_INVOKABLE void onPullClicked();
    Q_INVOKABLE void onCloseBtnClicked() { m_exit.close(); }

    /// The back key. True when an open panel or dialog kept it from counting as a press.
    bool closePanelsIfNeeded();

Q_SIGNALS:
    void activeToolChanged();
    void applyButtonVisibleChanged();
    void historyChanged();
    void selectionChanged();
    void projectChanged();
    void panelOpenChanged();

private:
    EditorExit m_exit{this};
    bool m_panelOpen = false;
    /// Listens for the end of the synchronisation that the user asked for.
    std::unique_ptr<QObject> m_pull;
    QString m_pullFailure;
};

} // namespace lumetra
