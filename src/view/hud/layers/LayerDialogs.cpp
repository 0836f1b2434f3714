/*
 * Builds the two layer dialogs and lets each give way to the other: the shared button hides the
 * dialog, and `showOther` of the subclass opens its counterpart. The complexity dialog keeps no
 * level of its own. Its buttons pass the step on to `ComplexityManager`, whose `complexityChanged`
 * comes back as `levelChanged` and makes QML read the text, the stack and both button states
 * again.
 */
#include "view/hud/layers/LayerDialogs.h"

#include "app/dialogs/DialogManager.h"
#include "base/PcbLog.h"
#include "base/PcbResourceManager.h"
#include "model/layers/ComplexityManager.h"
#include "view/hud/layers/LayerListItem.h"

namespace lumetra {
namespace {

ComplexityLevel level() {
    return ComplexityManager::Instance().complexityLevel();
}

} // namespace

LayerDialog::LayerDialog(const QString& view, const QString& heading)
    : PcbDialog(QUrl("qrc:/qt/qml/Lumetra/View/" + view + ".qml")) {
    title = heading;
    affirmativeText = uiText("common_ok");
}

void LayerDialog::SwitchButtonClicked() {
    Hide();
    showOther();
}

void DialogLayerSelector::showOther() const {
    DialogManager::Instance().show<DialogComplexityManager>(nullptr);
}

DialogComplexityManager::DialogComplexityManager()
    : LayerDialog("ComplexityManagerView", uiText("complexity_manager_title")) {
    connect(&ComplexityManager::Instance(), &ComplexityManager::complexityChanged, this,
            &DialogComplexityManager::levelChanged);
    PcbLog::d("ComplexityManagerSetterHandler", "Complexity Manager Setter Handler started with complexity level {0}",
              level().id);
}

QString DialogComplexityManager::setterText() {
    return level().descriptionText();
}

bool DialogComplexityManager::canIncrease() {
    // At level 2 this asks whether there is a level 3. The ids must therefore run without gaps, or
    // the button would stop at the gap.
    return ComplexityLevel::exists(level().id + 1);
}

bool DialogComplexityManager::canDecrease() {
    return ComplexityLevel::exists(level().id - 1);
}

QVariantList DialogComplexityManager::stack() {
    return LayerListItem::listOf(level().layers());
}

void DialogComplexityManager::onIncreaseComplexityBtnClicked() {
    ComplexityManager::Instance().onComplexityIncrease();
}

void DialogComplexityManager::onDecreaseComplexityBtnClicked() {
    ComplexityManager::Instance().onComplexityDecrease();
}

void DialogComplexityManager::showOther() const {
    DialogManager::Instance().show<DialogLayerSelector>(nullptr);
}

} // namespace lumetra
