#pragma once

#include "view/classic/properties/PropertyRows.h"
#include "view/panels/UnifiedDraggablePanel.h"

namespace lumetra {

class PropertiesPanelBase;

/// The side panel of the unified design. It sets its rows up for the kind of element that the editor mode or the
/// selection calls for, and hides while there is none. A reader never sees it.
class UnifiedPropertiesPanelHandler : public lumetra::UnifiedDraggablePanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(lumetra::PropertyRows* rows MEMBER m_rows CONSTANT)

public:
    explicit UnifiedPropertiesPanelHandler(QObject* parent = nullptr);

    void onApplyButtonPressed() override;
    Q_INVOKABLE void onRasterBtnUpClicked() { scaleRaster(2); }
    Q_INVOKABLE void onRasterBtnDownClicked() { scaleRaster(0.5); }

protected:
    virtual bool hidesWithoutKind() const { return true; }

private:
    void activatePanelAndRefresh();
    void setpanelActiveForType(ElementKind kind, const char* label);
    void refreshRows();
    void scaleRaster(float factor);

    PropertyRows* m_rows = new PropertyRows(this);
    /// Null while the panel is hidden.
    std::shared_ptr<PropertiesPanelBase> m_panel;
};

} // namespace lumetra
