#pragma once

#include "model/elements/PCBElement.h"

namespace lumetra {

class SingleLayeredObject : public PCBElement {
public:
    PCBLayer layer;

    LayerList getAffectedLayers() const override { return layer.isValid() ? LayerList{layer} : LayerList(); }
    bool isOnLayer(PCBLayer other) const override { return layer.isValid() && layer == other; }
    void setLayer(PCBLayer newLayer) override;

    void storedFields(StoredFields& fields) override;

protected:
    SingleLayeredObject() = default;
    explicit SingleLayeredObject(PCBLayer layer) : layer(layer) {}
};

/// An element that is drawn with a line of some width.
class LineBasedObject : public SingleLayeredObject {
public:
    /// That of most prototypes.
    static constexpr float DEFAULT_WIDTH = 0.8f;

    float width = 0;

    void storedFields(StoredFields& fields) override;

protected:
    LineBasedObject() = default;
    LineBasedObject(float width, PCBLayer layer) : SingleLayeredObject(layer), width(width) {}
};

} // namespace lumetra
