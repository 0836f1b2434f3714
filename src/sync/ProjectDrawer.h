#pragma once

#include "base/Service.h"
#include "sync/Snippet.h"

#include <QObject>

#include <functional>
#include <span>

namespace lumetra {

/// Replays snippets into the element store. Each call ends with at most one render notification, and a pair that
/// cannot be applied becomes a `ProjectError` without stopping the others.
class ProjectDrawer : public QObject, public Service<ProjectDrawer> {
    Q_OBJECT

public:
    /// Brings the store up to date with the open project's history. It applies what is new, and rebuilds when an edit
    /// of this device turns out to come after a collaborator's edit of the same element.
    void draw();
    /// Empties the design and replays the whole history. Previews and the undo stacks stay.
    void rebuild();

    void drawSpecificList(std::span<const SnippetPtr> snippets, bool handleAllSnippetsAsNew);
    /// Does nothing for a snippet that is applied already.
    void applySnippet(Snippet& snippet, bool invert = false);

Q_SIGNALS:
    /// The store must hold nothing but recorded edits when this signal returns: a running drag is lifted off the board.
    void replayAboutToStart();
    /// Elements were added, removed or replaced by new objects: whoever keeps elements looks them up again by uuid.
    /// Comes before the render notification.
    void replayFinished();

private:
    void replay(const std::function<void()>& work);
};

} // namespace lumetra
