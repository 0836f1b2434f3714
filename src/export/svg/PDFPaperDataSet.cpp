/*
 * Derives the lists of paper sheets on offer from one portrait list, so that the landscape sheets
 * and the names keep its order. The A3 and B3 sheets are defined but not part of it.
 */
#include "export/svg/PDFPaperDataSet.h"

namespace lumetra::PDFPaperDataSet {

PDFPaper landscapeOf(const PDFPaper& portrait) {
    return {portrait.name, portrait.height, portrait.width, PDFPaper::PaperOrientation::Landscape};
}

std::vector<PDFPaper> PortraitPapers() {
    return {PAPER_A4_PORTRAIT,      PAPER_A5_PORTRAIT,        PAPER_B4_PORTRAIT,
            PAPER_B5_PORTRAIT,      PAPER_US_LETTER_PORTRAIT, PAPER_US_GOV_LETTER_PORTRAIT,
            PAPER_US_LEGAL_PORTRAIT};
}

std::vector<PDFPaper> LandscapePapers() {
    std::vector<PDFPaper> papers = PortraitPapers();
    // Transforming in place keeps every sheet at its index.
    std::ranges::transform(papers, papers.begin(), landscapeOf);
    return papers;
}

QStringList PortraitPapersAsString() {
    QStringList names;
    for (const PDFPaper& paper : PortraitPapers())
        names << paper.name;
    return names;
}

} // namespace lumetra::PDFPaperDataSet
