/*
 * Makes the comment texts that head the export files and offers a filter for text that has to stay
 * inside a comment.
 */
#include "export/gerber/HeaderComments.h"

#include "base/LocaleInfo.h"
#include "base/NumberText.h"
#include "model/elements/Board.h"

namespace lumetra::HeaderComments {

QStringList describe(const GerberSettings& settings, const Board& board) {
    const LocaleInfo locale;
    // Locale formats may contain odd or repeated spaces, which `simplified` reduces to single ones
    // below.
    const QString date =
        locale.getShortFormatedDate(settings.getDate()) + ' ' + locale.getLongFormatedTime(settings.getDate());
    return {"Creator application: " + settings.getCreatorAppication(), //
            "Title: " + settings.getTitle(),                           //
            "Creator: " + settings.getCreator(),                       //
            "Creation Date: " + date.simplified(),
            "PCB-Dimensions (mm): " + NumberText::general(board.width) + " x " + NumberText::general(board.height)};
}

// Works on its own copy and keeps the length: "50% *new*" becomes "50_ _new_". A character outside
// the basic plane is two `QChar`s and gives two underscores.
QString harmless(QString text) {
    for (QChar& character : text) {
        if (character < u' ' || character > u'~' || character == u'*' || character == u'%')
            character = u'_';
    }
    return text;
}

} // namespace lumetra::HeaderComments
