#pragma once

#include "export/gerber/ApertureDictionary.h"
#include "model/geometry/MetricCoord.h"

#include <string>
#include <string_view>

namespace lumetra {

/// The commands of a Gerber file, or of one part of it, while they are written. They are plain ASCII and go into one
/// growing buffer: a file of a large board has hundreds of thousands of commands, and a text of its own for each,
/// copied on into the element's and then into the file's, was most of the work of writing it.
class GerberCode {
public:
    /// Each command followed by a line break.
    GerberCode& lines(const auto&... commands) {
        ((m_text.append(std::string_view(commands)) += '\n'), ...);
        return *this;
    }
    GerberCode& append(std::string_view text) {
        m_text.append(text);
        return *this;
    }

    /// The operations of a coordinate word: draw to the point, move to it, flash the aperture there.
    static constexpr std::string_view DRAW = "D01*";
    static constexpr std::string_view MOVE = "D02*";
    static constexpr std::string_view FLASH = "D03*";

    /// Without a line break: the point's coordinate word and the operation, as in "X0015000Y-0005000D02*".
    GerberCode& word(MetricCoord point, std::string_view operation);
    /// Each on its line.
    GerberCode& moveTo(MetricCoord point) { return word(point, MOVE).lineBreak(); }
    GerberCode& drawTo(MetricCoord point) { return word(point, DRAW).lineBreak(); }
    GerberCode& flashAt(MetricCoord point) { return word(point, FLASH).lineBreak(); }
    /// Draws an arc to `end` round the centre that lies `offsetToCenter` from the point where it starts.
    GerberCode& arcTo(MetricCoord end, MetricCoord offsetToCenter);
    /// Moves to the first point and draws to each of the others.
    GerberCode& pathThrough(const CoordList& points);
    GerberCode& select(const ApertureDictionaryItem& aperture);

    size_t size() const { return m_text.size(); }
    std::string_view text() const { return m_text; }
    /// Leaves this empty.
    std::string take() { return std::move(m_text); }

private:
    GerberCode& lineBreak() {
        m_text += '\n';
        return *this;
    }
    /// Both coordinates after their letters, in units of 0.0001 mm and with three integer digits.
    void coordinates(char xLetter, char yLetter, MetricCoord point);

    std::string m_text;
};

} // namespace lumetra
