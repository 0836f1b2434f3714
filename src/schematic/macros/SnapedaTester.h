/*
 * Sends a sample part, or a whole page of matches, through SnapedaRepository and turns each result
 * code into a log line with logOutcome().
 */
#pragma once

#include "base/PcbLog.h"
#include "schematic/macros/SnapedaRepository.h"

#include <QObject>

namespace lumetra {

/// For a developer who wants to try the parts-search service: each outcome goes to the debug log.
class SnapedaTester : public QObject {
public:
    void testSearch() {
        SnapedaRepository::search(this, SAMPLE_PART, [](const auto&, int code) { logOutcome(code); });
    }

    void testDownloadOne(const QString& partNumber = SAMPLE_PART, const QString& manufacturer = SAMPLE_MANUFACTURER) {
        SnapedaRepository::downloadOne(this, partNumber, manufacturer, [](const QString& library, int code) {
            if (logOutcome(code))
                PcbLog::d(LOGTAG, "data: {0}", library);
        });
    }

    void testDownloadWholePage() {
        // A failed search brings an empty list, so the loop then does nothing. Otherwise it starts
        // one download for each match without waiting for the one before.
        SnapedaRepository::search(this, SAMPLE_PART, [this](const std::vector<SpdObject>& parts, int code) {
            logOutcome(code);
            for (const SpdObject& part : parts)
                testDownloadOne(part.part_number, part.manufacturer);
        });
    }

private:
    static constexpr auto LOGTAG = "SnapedaTester";
    static constexpr auto SAMPLE_PART = "LM358N";
    static constexpr auto SAMPLE_MANUFACTURER = "Texas Instruments";

    // Hands the verdict back, so that a caller can log the data just when there is some.
    static bool logOutcome(int code) {
        const bool succeeded = code == SnapedaRepository::SUCCESS;
        PcbLog::d(LOGTAG, succeeded ? QString("SUCCESS !") : "ERROR: " + QString::number(code));
        return succeeded;
    }
};

} // namespace lumetra
