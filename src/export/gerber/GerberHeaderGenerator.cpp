/*
 * Writes the lines that open a Gerber file: the comments shared with the drill files, two of its
 * own and the user's, then the format statement and the unit.
 */
#include "export/gerber/GerberHeaderGenerator.h"

#include "export/gerber/Commands.h"
#include "export/gerber/GerberCode.h"
#include "export/gerber/HeaderComments.h"

namespace lumetra::GerberHeaderGenerator {

using namespace Commands;

std::string generateHead(const GerberSettings& settings, const Board& board) {
    QStringList comments = HeaderComments::describe(settings, board);
    comments << "Format: Gerber/RS-274X"
             << "PCB-Coordinate-Origin: lower left" << settings.getGerberComments();
    GerberCode head;
    for (const QString& comment : comments)
        head.lines(getCommand_Comment(comment));
    // The format statement declares `getFormat()` as it stands, while `GerberCode` writes its
    // words without looking at the settings.
    return head
        .lines(getCommand_FormatStatement(settings.getZeroOmission(), settings.getCoordinateNotation(),
                                          settings.getFormat()),
               getCommand_SetUnit())
        .take();
}

} // namespace lumetra::GerberHeaderGenerator
