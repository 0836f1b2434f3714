#pragma once

#include <QSet>
#include <QString>

namespace lumetra {

struct Snippet;

/// What some snippets touch. Snippets whose footprints do not overlap give the same elements in either order.
class SnippetFootprint {
public:
    SnippetFootprint() = default;
    explicit SnippetFootprint(const Snippet& snippet) { add(snippet); }

    void add(const Snippet& snippet);
    bool overlaps(const SnippetFootprint& other) const;

private:
    bool isEmpty() const { return m_uuids.isEmpty() && !m_hasGroupCommand; }

    QSet<QString> m_uuids;
    /// A group command reaches members at any depth, which it does not name, so it counts as touching everything.
    bool m_hasGroupCommand = false;
    /// A replay lays anew the wires whose pins a snippet moves, clear of the pins, bodies and wires around them, or
    /// removes those whose part it removes. So two snippets that both change something on the sheet may give other
    /// routes in the other order, whatever they name.
    bool m_touchesSheet = false;
};

} // namespace lumetra
