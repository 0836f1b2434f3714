#pragma once

#include "base/Service.h"
#include "sync/Snippet.h"

#include <QObject>

#include <span>

namespace lumetra {

/// Replays snippets into the element store. Each call ends with at most one render notification, and a pair that
/// cannot be applied becomes a `ProjectError` without stopping the others.
class ProjectDrawer : public QObject, public Service<ProjectDrawer> {
    Q_OBJECT

public:
    /// Postpones `draw` for as long as it, or a copy of it, lives.
    using Hold = std::shared_ptr<void>;

    /// Brings the store up to date with the open project's history. It applies what is new, and rebuilds when an edit
    /// of this device turns out to come after a collaborator's edit of the same element.
    void draw();
    /// Empties the design and replays the whole history. Previews and the undo stacks stay.
    void rebuild();

    void drawSpecificList(std::span<const SnippetPtr> snippets, bool handleAllSnippetsAsNew);
    /// Does nothing for a snippet that is applied already.
    void applySnippet(Snippet& snippet, bool invert = false);

    /// Take one while the store holds changes that no snippet records yet, as during a drag.
    [[nodiscard]] Hold hold();

Q_SIGNALS:
    /// Elements were added, removed or replaced by new objects: whoever keeps elements looks them up again by uuid.
    /// Comes before the render notification.
    void replayed();

private:
    void apply(Snippet& snippet, bool invert);
    void applyPartial(const Snippet& snippet, const SnippetPartial& partial);
    void processCreateAction(const Snippet& snippet, const SnippetPartial& partial);
    void processCommonAction(const Snippet& snippet, const SnippetPartial& partial);
    void finishReplay();

    std::weak_ptr<void> m_hold;
    bool m_drawPostponed = false;
};

} // namespace lumetra
