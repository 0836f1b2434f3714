#pragma once

#include <QString>

#include <array>

namespace lumetra {

struct Ruler;

namespace RulerTextHandler {

struct Row {
    QString caption;
    QString value;
};

/// What is shown beside the ruler, in the active unit: its end point, the distances along both axes, and its length.
std::array<Row, 5> rowsOf(const Ruler& ruler);

} // namespace RulerTextHandler

} // namespace lumetra
