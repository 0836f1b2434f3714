/*
 * Defines the paper sizes in millimetres and the lists built from them. Each landscape sheet is
 * computed from its portrait twin, so a size is written down once. The constants are inline and
 * shared by all files that include them.
 */
#pragma once

#include "model/svg/PDFPaper.h"

#include <QStringList>

/// The sheets of a PDF export.
namespace lumetra::PDFPaperDataSet {

// Swaps the sides without looking at the present orientation, so it expects a portrait sheet: 210
// by 297 becomes 297 by 210. It is declared ahead of the constants because their initialisers call
// it.
PDFPaper landscapeOf(const PDFPaper& portrait);

inline const PDFPaper PAPER_A3_PORTRAIT{"ISO A3", 297, 420};
inline const PDFPaper PAPER_A4_PORTRAIT{"ISO A4", 210, 297};
inline const PDFPaper PAPER_A5_PORTRAIT{"ISO A5", 148, 210};
inline const PDFPaper PAPER_B3_PORTRAIT{"ISO B3", 353, 500};
inline const PDFPaper PAPER_B4_PORTRAIT{"ISO B4", 250, 353};
inline const PDFPaper PAPER_B5_PORTRAIT{"ISO B5", 176, 250};
// The U.S. sizes are inches times 25.4: 8.5 by 11 gives 215.9 by 279.4.
inline const PDFPaper PAPER_US_LETTER_PORTRAIT{"U.S. Letter", 215.9f, 279.4f};
inline const PDFPaper PAPER_US_GOV_LETTER_PORTRAIT{"U.S. Government-Letter", 203.2f, 266.7f};
inline const PDFPaper PAPER_US_LEGAL_PORTRAIT{"U.S. Legal", 215.9f, 355.6f};

// The landscape sheets must stay below the portrait ones, since initialisation runs in the order
// of definition.
inline const PDFPaper PAPER_A3_LANDSCAPE = landscapeOf(PAPER_A3_PORTRAIT);
inline const PDFPaper PAPER_A4_LANDSCAPE = landscapeOf(PAPER_A4_PORTRAIT);
inline const PDFPaper PAPER_A5_LANDSCAPE = landscapeOf(PAPER_A5_PORTRAIT);
inline const PDFPaper PAPER_B3_LANDSCAPE = landscapeOf(PAPER_B3_PORTRAIT);
inline const PDFPaper PAPER_B4_LANDSCAPE = landscapeOf(PAPER_B4_PORTRAIT);
inline const PDFPaper PAPER_B5_LANDSCAPE = landscapeOf(PAPER_B5_PORTRAIT);
inline const PDFPaper PAPER_US_LETTER_LANDSCAPE = landscapeOf(PAPER_US_LETTER_PORTRAIT);
inline const PDFPaper PAPER_US_GOV_LETTER_LANDSCAPE = landscapeOf(PAPER_US_GOV_LETTER_PORTRAIT);
inline const PDFPaper PAPER_US_LEGAL_LANDSCAPE = landscapeOf(PAPER_US_LEGAL_PORTRAIT);

/// The sheets that the dialogs offer, and their names in the same order.
std::vector<PDFPaper> PortraitPapers();
// An index into the portrait list finds the same sheet here, turned.
std::vector<PDFPaper> LandscapePapers();
QStringList PortraitPapersAsString();
/// A landscape sheet has the name of its portrait twin.
inline QStringList LandscapePapersAsString() {
    return PortraitPapersAsString();
}

} // namespace lumetra::PDFPaperDataSet
