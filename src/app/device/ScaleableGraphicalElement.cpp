/*
 * Enlarges an element once and finds the items involved by their objectName. The element acts on
 * its parent item, which area() returns and from which the searches start.
 */
#include "app/device/ScaleableGraphicalElement.h"

#include "base/PcbLog.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>

namespace lumetra {
namespace {

// A child is tested before its own children, and those before its next sibling; the first match
// wins and `item` itself is not tested. With `shownOnly`, a hidden child is passed over together
// with all below it.
QQuickItem* descendant(const QQuickItem& item, const QString& name, bool shownOnly = false) {
    for (QQuickItem* child : item.childItems()) {
        if (shownOnly && !child->isVisible())
            continue;
        if (child->objectName() == name)
            return child;
        if (QQuickItem* found = descendant(*child, name, shownOnly))
            return found;
    }
    return nullptr;
}

} // namespace

void ScaleableGraphicalElement::upscaleScalableElement() {
    if (m_enlarged)
        return;
    upscale();
    // Set before the signal, so that listeners find the element already enlarged.
    m_enlarged = true;
    Q_EMIT enlargedChanged();
}

QQuickItem* ScaleableGraphicalElement::area() const {
    // Null if the parent is not a visual item.
    return qobject_cast<QQuickItem*>(parent());
}

QQuickItem* ScaleableGraphicalElement::find(const QString& name, const QQuickItem* below) const {
    if (!below)
        below = area();
    return below ? descendant(*below, name) : nullptr;
}

QQuickItem* ScaleableGraphicalElement::findInScene(const QString& name) const {
    const QQuickItem* item = area();
    const QQuickWindow* window = item ? item->window() : nullptr;
    // Without a window the search falls back to the area, hidden items included.
    return window ? descendant(*window->contentItem(), name, true) : find(name);
}

QQuickItem* ScaleableGraphicalElement::verticalLayoutOf(QQuickItem* item) {
    // Compared by class name, because Qt declares this class in a private header.
    const auto isColumn = [](const QQuickItem* candidate) { return candidate->inherits("QQuickColumnLayout"); };
    if (!item || isColumn(item))
        return item;
    // Looks at direct children; a column nested deeper is not found and gives null.
    const QList<QQuickItem*> children = item->childItems();
    const auto column = std::ranges::find_if(children, isColumn);
    return column == children.end() ? nullptr : *column;
}

bool ScaleableGraphicalElement::require(const QString& name, const QString& missing, const QQuickItem* below) const {
    if (find(name, below))
        return true;
    log(missing);
    return false;
}

void ScaleableGraphicalElement::log(const QString& line) const {
    PcbLog::w(m_logTag, line);
}

} // namespace lumetra
