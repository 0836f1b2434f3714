#pragma once

#include "model/font/GerberLetter.h"

namespace lumetra {

/// Where the letters of a text lie on the board. The screen, the hit test and the Gerber files all go by this.
///
/// With the glyphs that come with the application, the position is the left end of the baseline and the size is the
/// height of a capital.
struct TextLayout {
    /// How glyph units become millimetres, for a text of size 1.
    struct Metrics {
        float scale;
        /// Of the glyphs' origin from the text's position.
        MetricCoord shift;
    };
    static constexpr Metrics BOARD_METRICS{0.00075f, {-0.255f, -0.03f}};
    static constexpr Metrics SVG_METRICS{0.000935f, {-0.32f, 1.0f / 3}};

    struct Letter {
        /// Never null, and the same for the same character as long as the `LetterDatabase` lives.
        const GerberLetter* glyph;
        /// The advance of the letters before it, in glyph units.
        float cursor;
    };

    QString text;
    MetricCoord position;
    float size = 1;
    float rotation = 0;
    bool mirrored = false;
    Metrics metrics = BOARD_METRICS;

    /// One for each character. Diacritics are dropped, and what is still not ASCII becomes "?".
    std::vector<Letter> letters() const;
    /// A point of the letter's glyph in board millimetres. The mapping is affine.
    MetricCoord place(const Letter& letter, MetricCoord glyphPoint) const;

    /// The letter's regions in board millimetres.
    std::vector<RegionBlock> outlinesOf(const Letter& letter) const;
    /// Those of all letters, in the order in which they are to be drawn.
    std::vector<RegionBlock> outlines() const;

    /// The box of the letters as if the text were neither turned nor mirrored; nothing for a blank text.
    std::optional<ContainerRectangle> extent() const;
    /// The box round the turned and mirrored extent.
    std::optional<ContainerRectangle> bounds() const;
    /// Whether the point lies in the turned and mirrored extent.
    bool contains(MetricCoord coord) const;
};

} // namespace lumetra
