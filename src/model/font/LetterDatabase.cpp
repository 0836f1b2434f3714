/*
 * Looks up glyphs by character code in a table that is read from a JSON file at the first lookup.
 * A code without a glyph falls back to the question mark, and if that is absent too, the caller
 * gets null.
 */
#include "model/font/LetterDatabase.h"

#include "base/PcbLog.h"

#include <QFile>

namespace lumetra {
namespace {

constexpr auto LOGTAG = "LetterDatabase";

} // namespace

const GerberLetter* LetterDatabase::getLetterByAscii(int code) {
    // The flag is set before loading, so a file that failed to load is not tried again.
    if (!std::exchange(m_loaded, true))
        load();
    auto found = m_letters.find(code);
    if (found == m_letters.end()) {
        PcbLog::d(LOGTAG, "no letter found in database for ASCII code: {0}, return  a ? sign", code);
        found = m_letters.find('?');
    }
    return found == m_letters.end() ? nullptr : &found->second;
}

void LetterDatabase::load() {
    QFile file(m_path);
    const auto table = file.open(QIODevice::ReadOnly) ? JsonUtil::parse(file.readAll()) : std::nullopt;
    if (!table || !table->is_array()) {
        PcbLog::w(LOGTAG, "Json cannot be parsed: {0}", m_path);
        return;
    }
    for (const json::value& entry : table->get_array()) {
        if (!entry.is_object() || entry.get_object().empty())
            continue;
        GerberLetter letter = GerberLetter::fromJson(entry.get_object());
        // The first entry of a code stays; later ones are dropped.
        m_letters.try_emplace(letter.asciiCode, std::move(letter));
    }
}

} // namespace lumetra
