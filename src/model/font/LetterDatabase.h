#pragma once

#include "base/Service.h"
#include "model/font/GerberLetter.h"

#include <map>

namespace lumetra {

/// The glyphs of board texts. The table is read at the first lookup, and its letters stay where they are.
class LetterDatabase : public Service<LetterDatabase> {
public:
    static constexpr auto FILE_NAME = ":/glyphs/gerber_letters.json";

    explicit LetterDatabase(QString path = FILE_NAME) : m_path(std::move(path)) {}

    /// The glyph of "?" for a character that the table lacks; null when it lacks that too.
    const GerberLetter* getLetterByAscii(int code);

private:
    void load();

    QString m_path;
    bool m_loaded = false;
    std::map<int, GerberLetter> m_letters;
};

} // namespace lumetra
