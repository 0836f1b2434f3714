#pragma once

#include "base/PcbDateTimeConverter.h"

#include <boost/describe.hpp>

#include <vector>

namespace lumetra {

struct MacroCategory {
    int id = 0;
    QString name;
    bool defaultCategory = false;
    int membersCount = 0;
};
BOOST_DESCRIBE_STRUCT(MacroCategory, (), (id, name, defaultCategory, membersCount))

/// A part of the part library.
struct Macro {
    QString macroName;
    QString macroPackage;
    QString imageUrl;
    /// The library file; lists leave it empty.
    QString xml;
    /// The library's top and bottom layers are exchanged on import.
    bool isSwitched = false;
    int id = 0;
    bool active = false;
    /// Unlike those of the other records, these two dates are ISO 8601.
    QString created;
    QString lastModified;
    QString description;
    QString manufacturer;
    QString tags;
    std::vector<MacroCategory> categories;

    QDateTime getCreated() const { return PcbDateTimeConverter::fromISO8601String(created); }
    QDateTime getLastModified() const { return PcbDateTimeConverter::fromISO8601String(lastModified); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toISO8601String(dt); }
    void setLastModified(const QDateTime& dt) { lastModified = PcbDateTimeConverter::toISO8601String(dt); }
};
BOOST_DESCRIBE_STRUCT(Macro, (),
                      (macroName, macroPackage, imageUrl, xml, isSwitched, id, active, created, lastModified,
                       description, manufacturer, tags, categories))

} // namespace lumetra
