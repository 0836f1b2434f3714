/*
 * Hashes a drawing's resolution, size and project name with the UTC hour, month, day, year and
 * minute, so equal requests within a minute match.
 */
#include "protocol/SvgDescription.h"

#include "base/MD5Hash.h"
#include "base/PcbDateTimeConverter.h"
#include "base/TextFormat.h"

namespace lumetra {

QString SvgDescription::generateValidationSequence(const QDateTime& now) const {
    return MD5Hash::CreateMD5(formatText("{0}|{1}x{2}|{3}|{4}", requestedDpi, requestedWidthInMm, requestedHeightInMm,
                                         projectName, PcbDateTimeConverter::toString(now.toUTC(), "HH-MM-dd-yyyy-mm")));
}

} // namespace lumetra
