#pragma once

#include "base/Service.h"
#include "view/render/mesh/FilledOutline.h"

#include <QRawFont>

namespace lumetra {

/// The letters of labels that lie in the drawing but are no part of the board, such as measures and part names. Unlike
/// the board's own font it has symbols like "Ø" and "Ω". All lengths are in em.
class LabelFont : public Service<LabelFont> {
public:
    struct Letter {
        const FilledOutline* outline;
        float x;
    };

    /// One line of text, starting at the origin on its baseline.
    struct Line {
        std::vector<Letter> letters;
        float width = 0;
        float capHeight = 0;
        float descent = 0;
    };

    Line layOut(const QString& text);

private:
    const FilledOutline& outlineOf(quint32 glyph);

    QRawFont m_font;
    std::unordered_map<quint32, FilledOutline> m_outlines;
};

} // namespace lumetra
