#pragma once

#include "editor/tools/BehaviourBase.h"

namespace lumetra {

/// A tool that shapes a preview and places copies of it. The preview is one object for the tool's whole life, so what
/// the properties panel sets on it goes into every copy.
class PlacementBehaviour : public BehaviourBase {
public:
    void Activate(MetricCoord coord) override;
    void Deactivate() override;

    /// Unless a tool says otherwise, a finger does what the mouse does.
    void TouchDown(MetricCoord coord) override;
    void TouchMove(MetricCoord coord) override { MouseMove(coord); }
    void TouchUp(MetricCoord coord) override { MouseButtonUp(coord); }

    QString getRelatedButtonName() const override { return m_buttonName; }

protected:
    PlacementBehaviour(ElementPtr preview, const char* buttonName);

    template <typename T = PCBElement>
    T& preview() const {
        return static_cast<T&>(*m_preview);
    }

    /// On the active layer.
    void showPreview() const;
    void hidePreview() const;
    /// A copy of the preview on the active layer, with a uuid of its own.
    ElementPtr copyOfPreview() const;
    static void commit(const ElementPtr& element);

private:
    virtual void takeActiveLayer() const;

    ElementPtr m_preview;
    const char* m_buttonName;
};

} // namespace lumetra
