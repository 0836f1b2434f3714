#pragma once

#include "model/geometry/MetricCoord.h"

#include <QRandomGenerator>
#include <QStringList>

#include <functional>

namespace lumetra::test {

/// Plays gestures that it picks at random. The same seed gives the same gestures on the same board.
class GesturePlayer {
public:
    /// It draws its own random values from the player.
    using Gesture = std::function<void(GesturePlayer&)>;

    explicit GesturePlayer(quint32 seed) : m_seed(seed), m_random(seed) {}

    /// A gesture is picked in proportion to its weight.
    void add(const QString& name, int weight, const Gesture& gesture);
    /// Says which it was.
    QString playOne();
    /// The seed and the steps so far, for a failure message.
    QString steps() const;
    /// Something that happened meanwhile, shown in brackets among the steps.
    void note(const QString& event) { m_steps.append('[' + event + ']'); }

    /// From 0 to under `limit`.
    int number(int limit) { return m_random.bounded(limit); }
    /// Within a square of 20 mm, so that things often meet, and mostly on whole millimetres.
    MetricCoord point();
    CoordList points(int count);

    template <typename List>
    auto pick(const List& list) {
        return list[size_t(number(int(std::size(list))))];
    }

private:
    quint32 m_seed;
    QRandomGenerator m_random;
    /// Each as often as its weight says.
    std::vector<std::pair<QString, Gesture>> m_gestures;
    QStringList m_steps;
};

/// Everything that a user of the layout editor can do, in both input modes. A gesture ends with nothing in progress.
void addLayoutGestures(GesturePlayer& player);
/// The same for the schematic editor, with part placement. They need `SchematicServices` and `test_schematic`.
void addSchematicGestures(GesturePlayer& player);

} // namespace lumetra::test
