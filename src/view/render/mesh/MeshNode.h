#pragma once

#include "view/render/mesh/Drawing.h"

#include <QSGGeometryNode>

#include <span>

namespace lumetra {

/// Meshes joined into one buffer, which stays on the graphics card until they are set again.
class MeshNode : public QSGGeometryNode {
public:
    MeshNode();

    void setMeshes(std::span<const Mesh* const> meshes);
};

} // namespace lumetra
