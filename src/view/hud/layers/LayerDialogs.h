#pragma once

#include "app/dialogs/PcbDialog.h"
#include "base/PcbResourceManager.h"

#include <QVariantList>

namespace lumetra {

/// What the layer selector and the complexity manager share: each has a button that leads to the other.
class LayerDialog : public lumetra::PcbDialog {
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE void SwitchButtonClicked();

protected:
    LayerDialog(const QString& view, const QString& heading);

private:
    virtual void showOther() const = 0;
};

/// Chooses the layer to draw on, and shows or hides layers.
class DialogLayerSelector : public lumetra::LayerDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")

public:
    DialogLayerSelector() : LayerDialog("LayerSelectorView", uiText("layer_selector_title")) {}

private:
    void showOther() const override;
};

/// Sets how many copper layers the board has. Each step takes effect at once and can be undone.
class DialogComplexityManager : public lumetra::LayerDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(QString setterText READ setterText NOTIFY levelChanged)
    Q_PROPERTY(bool canIncrease READ canIncrease NOTIFY levelChanged)
    Q_PROPERTY(bool canDecrease READ canDecrease NOTIFY levelChanged)
    /// The level's `LayerListItem`s, from the bottom side up.
    Q_PROPERTY(QVariantList stack READ stack NOTIFY levelChanged)

public:
    DialogComplexityManager();

    static QString setterText();
    static bool canIncrease();
    static bool canDecrease();
    static QVariantList stack();

    Q_INVOKABLE void onIncreaseComplexityBtnClicked();
    Q_INVOKABLE void onDecreaseComplexityBtnClicked();

Q_SIGNALS:
    void levelChanged();

private:
    void showOther() const override;
};

} // namespace lumetra
