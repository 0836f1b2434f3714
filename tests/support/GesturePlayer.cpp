#include "support/GesturePlayer.h"

namespace lumetra::test {

void GesturePlayer::add(const QString& name, int weight, const Gesture& gesture) {
    m_gestures.insert(m_gestures.end(), size_t(weight), {name, gesture});
}

QString GesturePlayer::playOne() {
    const auto [name, gesture] = pick(m_gestures);
    m_steps.append(name);
    gesture(*this);
    return name;
}

QString GesturePlayer::steps() const {
    return QString("seed %1: %2").arg(m_seed).arg(m_steps.join(", "));
}

MetricCoord GesturePlayer::point() {
    const MetricCoord whole{float(number(20)), float(number(20))};
    return number(4) > 0 ? whole : whole.add({float(m_random.generateDouble()), float(m_random.generateDouble())});
}

CoordList GesturePlayer::points(int count) {
    CoordList result(size_t(count), MetricCoord{});
    std::ranges::generate(result, [this] { return point(); });
    return result;
}

} // namespace lumetra::test
