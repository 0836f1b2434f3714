#pragma once

#include <QByteArray>
#include <QString>

#include <map>

namespace lumetra::test {

/// What the independent readers, gerbv and gerber-to-svg, say about each file of an export, one line each, as in
/// "demo.drills.gbr:12: tool 0 is not defined". Empty when both read every file without a word. The files are
/// given by name; a missing reader is a complaint too.
QString readerComplaints(const std::map<QString, QByteArray>& files);

} // namespace lumetra::test
