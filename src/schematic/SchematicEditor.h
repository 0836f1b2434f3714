#pragma once

#include "app/BaseBehaviour.h"

namespace lumetra {

/// The root of the schematic editor's scene. It runs the editor's tools for as long as the scene lives.
class SchematicEditor : public lumetra::BaseBehaviourWithNetworkListener {
    Q_OBJECT
    QML_ELEMENT

public:
    explicit SchematicEditor(QObject* parent = nullptr);
    ~SchematicEditor() override;

    void Start() override;
    /// Also done at the first visit to a project's sheet.
    Q_INVOKABLE void showWholeSheet() const;
};

} // namespace lumetra
