#pragma once

#include "view/render/mesh/Drawing.h"

#include <map>
#include <unordered_map>

class QSGNode;

namespace lumetra {

class MeshNode;

/// Keeps the drawings of a view between frames, batched by depth and region, so that a change costs only the batches
/// it touches. Drawings that tie in depth and region are painted in the order in which their owners first appeared.
class MeshScene {
public:
    /// Any address that stands for the thing drawn. It is never followed.
    using Owner = const void*;

    /// Replaces what `owner` showed.
    void set(Owner owner, Drawing drawing);
    /// The same for what changes with nearly every frame, which is kept out of the design's batches.
    void setOverlay(Owner owner, Drawing drawing);
    void remove(Owner owner);
    /// Removes everything but the overlays.
    void clearDesign();

    /// Brings the children of `parent`, which belong to this scene alone, up to date.
    void updateNodes(QSGNode& parent);
    /// For when the scene graph has dropped the nodes.
    void forgetNodes();

private:
    struct BatchKey {
        DrawOrder order;
        Owner overlay = nullptr;
        int column = 0;
        int row = 0;

        // clang-tidy takes the pointer comparison that the compiler writes here for a literal 0.
        auto operator<=>(const BatchKey&) const = default; // NOLINT(modernize-use-nullptr)
    };

    struct Batch {
        /// By the owners' sequence numbers.
        std::map<quint64, const Mesh*> meshes;
        MeshNode* node = nullptr;
        bool changed = true;
    };

    struct Entry {
        quint64 sequence = 0;
        Owner overlay = nullptr;
        Drawing drawing;
    };

    void replace(Owner owner, Owner overlay, Drawing drawing);
    void leaveBatches(const Entry& entry);
    Batch& changeBatchOf(const Entry& entry, const Drawing::Part& part);

    std::unordered_map<Owner, Entry> m_entries;
    std::map<BatchKey, Batch> m_batches;
    quint64 m_lastSequence = 0;
};

} // namespace lumetra
