#pragma once

#include "base/RequestedExportType.h"

#include <QDateTime>

#include <boost/describe.hpp>

namespace lumetra {

/// A drawing for the server to convert. Each field is sent as the form field of its name.
struct SvgDescription {
    QString svgRaw;
    QString projectName;
    int requestedWidthInMm = 0;
    int requestedHeightInMm = 0;
    int requestedDpi = 300;
    RequestedExportType requestedType = RequestedExportType::PNG;
    /// True for a preview, false for a file that is to be listed.
    bool needImmediateReference = true;

    /// The "x_seq" field of a preview request. It changes with every minute of UTC.
    QString generateValidationSequence(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
};

} // namespace lumetra
