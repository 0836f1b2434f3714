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

    /// Of the elements that the snippets name, of the pins that those elements own or that their links name, and of the
    /// wires on those pins in the store: a replay keeps those wires on their pins.
    QSet<QString> m_uuids;
    /// A group command reaches members at any depth, which it does not name, so it counts as touching everything.
    bool m_hasGroupCommand = false;
};

} // namespace lumetra
