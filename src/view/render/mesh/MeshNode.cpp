/*
 * Joins meshes into the geometry of one scene graph node and supplies the material and shader that
 * draw it. The vertex layout and the uniform block are raw memory that the shaders read, so
 * `MeshVertex`, the attributes, the `frame` struct and the shaders have to change together.
 */
#include "view/render/mesh/MeshNode.h"

#include <QSGMaterial>

#include <cmath>
#include <cstring>

namespace lumetra {
namespace {

class MeshShader : public QSGMaterialShader {
public:
    MeshShader() {
        setShaderFileName(VertexStage, ":/shaders/mesh.vert.qsb");
        setShaderFileName(FragmentStage, ":/shaders/mesh.frag.qsb");
    }

    bool updateUniformData(RenderState& state, QSGMaterial*, QSGMaterial*) override {
        struct {
            std::array<float, 16> matrix;
            float opacity;
            float millimetresPerDevicePixel;
            float devicePixelRatio;
        } frame{};

        const QMatrix4x4 matrix = state.combinedMatrix();
        const QRect target = state.viewportRect();
        std::copy_n(matrix.constData(), frame.matrix.size(), frame.matrix.begin());
        frame.opacity = state.opacity();
        // Clip space is 2 units wide, so half the matrix's x scale times the target's width is
        // pixels per millimetre. At 0.02 and 1000 pixels that is 10, or 0.1 mm per pixel. The
        // second term keeps the result right when the view is turned by 90 degrees.
        frame.millimetresPerDevicePixel =
            2 / std::hypot(matrix(0, 0) * float(target.width()), matrix(1, 0) * float(target.height()));
        frame.devicePixelRatio = state.devicePixelRatio();
        std::memcpy(state.uniformData()->data(), &frame, sizeof frame);
        return true;
    }
};

/// No two of these compare equal, so the scene graph never joins nodes and uploads only the one that changed.
class MeshMaterial : public QSGMaterial {
public:
    // Soft edges need blending. The full matrix keeps the renderer from applying part of the
    // transform to the vertices itself, which would upset the scale worked out from the matrix.
    MeshMaterial() { setFlag(Blending | RequiresFullMatrix); }

    QSGMaterialType* type() const override {
        // The scene graph tells shaders apart by this address, so all materials have to share it.
        static QSGMaterialType identity;
        return &identity;
    }

    QSGMaterialShader* createShader(QSGRendererInterface::RenderMode) const override { return new MeshShader; }
};

const QSGGeometry::AttributeSet& vertexLayout() {
    using Attribute = QSGGeometry::Attribute;
    static const Attribute attributes[] = {
        Attribute::create(0, 4, QSGGeometry::FloatType),
        Attribute::create(1, 4, QSGGeometry::FloatType),
        Attribute::create(2, 3, QSGGeometry::FloatType),
        Attribute::create(3, 4, QSGGeometry::UnsignedByteType),
    };
    // The attributes are packed in field order: position with push, side with half size, the three
    // single floats, then the colour. Padding would shift what the shader reads.
    static_assert(sizeof(MeshVertex) == 11 * sizeof(float) + 4);
    static const QSGGeometry::AttributeSet layout{int(std::size(attributes)), sizeof(MeshVertex), attributes};
    return layout;
}

} // namespace

MeshNode::MeshNode() {
    // Joined meshes can exceed the 65536 vertices that 16-bit indices reach.
    setGeometry(new QSGGeometry(vertexLayout(), 0, 0, QSGGeometry::UnsignedIntType));
    geometry()->setDrawingMode(QSGGeometry::DrawTriangles);
    setMaterial(new MeshMaterial);
    setFlags(OwnsGeometry | OwnsMaterial);
}

void MeshNode::setMeshes(std::span<const Mesh* const> meshes) {
    size_t vertexCount = 0;
    size_t indexCount = 0;
    for (const Mesh* mesh : meshes) {
        vertexCount += mesh->vertices.size();
        indexCount += mesh->triangles.size();
    }
    // Allocation can replace the buffers, so the pointers into them are fetched only afterwards.
    geometry()->allocate(int(vertexCount), int(indexCount));

    auto* vertices = static_cast<MeshVertex*>(geometry()->vertexData());
    quint32* index = geometry()->indexDataAsUInt();
    quint32 first = 0;
    for (const Mesh* mesh : meshes) {
        std::ranges::copy(mesh->vertices, vertices + first);
        // Each mesh counts its vertices from 0. After a first mesh of 4 vertices, index 0 of the
        // second becomes 4.
        index = std::ranges::transform(mesh->triangles, index, [first](quint32 own) { return first + own; }).out;
        first += quint32(mesh->vertices.size());
    }
    markDirty(DirtyGeometry);
}

} // namespace lumetra
