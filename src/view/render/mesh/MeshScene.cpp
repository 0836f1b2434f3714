/*
 * Owns each owner's drawing and sorts its parts into batches, which hold only pointers to the
 * meshes. Setting or removing a drawing changes these records and marks batches; `updateNodes`
 * later creates, refills or deletes the nodes to match. Because the batches point into the
 * entries, a drawing has to leave its batches before it is replaced or destroyed.
 */
#include "view/render/mesh/MeshScene.h"

#include "view/render/mesh/MeshNode.h"

#include <cmath>

namespace lumetra {
namespace {

constexpr float REGION_SIZE_MM = 50;
/// Whatever lies further out shares the outermost regions, which bounds the number of batches.
constexpr float LAST_REGION = 10;

int regionOf(float coordinate) {
    // -10 mm falls in region -1, and 1200 mm, which would be region 24, in region 10. `fmax`
    // passes over a NaN, so the conversion to int stays defined.
    return int(std::fmin(std::fmax(std::floor(coordinate / REGION_SIZE_MM), -LAST_REGION), LAST_REGION));
}

} // namespace

void MeshScene::set(Owner owner, Drawing drawing) {
    replace(owner, nullptr, std::move(drawing));
}

void MeshScene::setOverlay(Owner owner, Drawing drawing) {
    replace(owner, owner, std::move(drawing));
}

void MeshScene::replace(Owner owner, Owner overlay, Drawing drawing) {
    Entry& entry = m_entries[owner];
    // The number is kept when an owner is drawn again, so its place in the painting order holds.
    // An owner that was removed and comes back gets a new one.
    if (entry.sequence == 0)
        entry.sequence = ++m_lastSequence;
    leaveBatches(entry);

    // `changeBatchOf` reads the first vertex of a part, so empty parts have to go first.
    std::erase_if(drawing.parts, [](const Drawing::Part& part) { return part.mesh.triangles.empty(); });
    entry.overlay = overlay;
    entry.drawing = std::move(drawing);
    for (const Drawing::Part& part : entry.drawing.parts)
        changeBatchOf(entry, part).meshes[entry.sequence] = &part.mesh;
}

void MeshScene::remove(Owner owner) {
    if (const auto found = m_entries.find(owner); found != m_entries.end()) {
        leaveBatches(found->second);
        m_entries.erase(found);
    }
}

void MeshScene::clearDesign() {
    // Emptied batches stay in the map with their nodes until `updateNodes` deletes both.
    for (auto& [key, batch] : m_batches) {
        if (!key.overlay)
            batch.meshes.clear();
    }
    std::erase_if(m_entries, [](const auto& owned) { return !owned.second.overlay; });
}

void MeshScene::leaveBatches(const Entry& entry) {
    for (const Drawing::Part& part : entry.drawing.parts)
        changeBatchOf(entry, part).meshes.erase(entry.sequence);
}

MeshScene::Batch& MeshScene::changeBatchOf(const Entry& entry, const Drawing::Part& part) {
    // The first vertex decides the region for the whole part, however far it extends. The same
    // unchanged drawing therefore leads back to the same batch when it leaves.
    const MetricCoord anchor = entry.overlay ? MetricCoord{} : part.mesh.vertices.front().position;
    Batch& batch = m_batches[{part.order, entry.overlay, regionOf(anchor.x), regionOf(anchor.y)}];
    batch.changed = true;
    return batch;
}

void MeshScene::updateNodes(QSGNode& parent) {
    MeshNode* previous = nullptr;
    std::vector<const Mesh*> meshes;
    for (auto position = m_batches.begin(); position != m_batches.end();) {
        Batch& batch = position->second;
        if (batch.meshes.empty()) {
            // Deleting a node also takes it out of its parent.
            delete batch.node;
            position = m_batches.erase(position);
            continue;
        }

        if (!batch.node) {
            batch.node = new MeshNode;
            batch.changed = true;
            // The map is sorted in painting order and children are painted in turn, so a new node
            // goes right after that of the batch before it.
            if (previous)
                parent.insertChildNodeAfter(batch.node, previous);
            else
                parent.prependChildNode(batch.node);
        }
        if (std::exchange(batch.changed, false)) {
            meshes.clear();
            for (const auto& [key, mesh] : batch.meshes)
                meshes.push_back(mesh);
            batch.node->setMeshes(meshes);
        }
        previous = batch.node;
        ++position;
    }
}

void MeshScene::forgetNodes() {
    // The nodes are already gone, so they are not deleted here. The next update makes new ones and
    // refills them all.
    for (auto& [key, batch] : m_batches)
        batch.node = nullptr;
}

} // namespace lumetra
