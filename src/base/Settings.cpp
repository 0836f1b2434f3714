/*
 * Fills a program's variables from a settings file and the command line. Each entry pairs a key
 * with a reader, a closure that checks a text and stores it in the variable it refers to. `add`
 * must therefore run before `load` or `loadFile`, and the variables must outlive the readers. A
 * refused value travels up as a `SettingsError`, to which `read` adds the place; values stored
 * before the error stay stored.
 */
#include "base/Settings.h"

#include "base/TextFormat.h"
#include "base/Version.h"

#include <QCommandLineParser>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <cstdio>

namespace lumetra {

namespace {

/// The message names where the value stood but not the value, which may be a secret.
void read(const Settings::Reader& reader, const QString& value, const QString& place) {
    try {
        reader(value);
    } catch (const SettingsError& error) {
        // Puts the place in front, as in "--port: expected a whole number from 1 to 9".
        throw SettingsError(place + ": " + error.what());
    }
}

} // namespace

Settings::Reader Settings::text(QString& target) {
    return [&target](const QString& value) { target = value; };
}

Settings::Reader Settings::flag(bool& target) {
    return choice(target, {{"true", true}, {"false", false}});
}

Settings::Reader Settings::integer(int& target, int minimum, int maximum) {
    return [&target, minimum, maximum](const QString& value) {
        bool isNumber = false;
        // `toInt` gives 0 for a text that is no number, so only `isNumber` tells "abc" from "0".
        // The target keeps its old value when the text is refused.
        const int number = value.toInt(&isNumber);
        if (!isNumber || number < minimum || number > maximum)
            throw SettingsError(formatText("expected a whole number from {0} to {1}", minimum, maximum));
        target = number;
    };
}

Settings::Reader Settings::address(QString& target) {
    return [&target](const QString& value) {
        const QUrl url(value, QUrl::StrictMode);
        const bool isWeb =
            url.isValid() && (url.scheme() == "http" || url.scheme() == "https") && !url.host().isEmpty();
        // An empty text passes the check and is stored as it is, which clears the address.
        if (!value.isEmpty() && !isWeb)
            throw SettingsError("expected an address that starts with http:// or https://");
        target = value.endsWith('/') ? value.chopped(1) : value;
    };
}

size_t Settings::indexOf(const QString& value, const QStringList& names) {
    // The comparison is exact and case-sensitive: a flag refuses "True".
    const qsizetype index = names.indexOf(value);
    if (index < 0)
        throw SettingsError("expected one of " + names.join(", "));
    return size_t(index);
}

void Settings::add(QString key, Reader reader, Option option) {
    m_entries.push_back({std::move(key), std::move(reader), std::move(option)});
}

QStringList Settings::keys() const {
    QStringList keys;
    for (const Entry& entry : m_entries)
        keys << entry.key;
    return keys;
}

bool Settings::load(const QStringList& arguments, const QString& description, const QString& defaultFile) const {
    // The parser and the help text both use this one list, so an option cannot be accepted and yet
    // be missing from the help. Entries without an option name can be set in the file only.
    std::vector<Option> options;
    for (const Entry& entry : m_entries) {
        if (!entry.option.name.isEmpty())
            options.push_back(entry.option);
    }
    options.push_back({"config", "FILE", "Read the settings from this file."});
    options.push_back({"help", {}, "Show this help."});
    options.push_back({"version", {}, "Show the version."});

    QCommandLineParser parser;
    for (const Option& option : options)
        parser.addOption({option.name, option.help, option.valueName});
    // `parse` reports an error to the caller, whereas `process` would print it and end the
    // program.
    if (!parser.parse(arguments))
        throw SettingsError(parser.errorText() + " Try --help.");
    if (!parser.positionalArguments().isEmpty())
        throw SettingsError(formatText("Unexpected argument '{0}'. Try --help.", parser.positionalArguments().first()));

    const QString program = QFileInfo(arguments.first()).fileName();
    // Help and version are answered before any file is read, so they work even when the settings
    // file is broken.
    if (parser.isSet("help")) {
        std::printf("Usage: %s [options]\n%s\n\n", qUtf8Printable(program), qUtf8Printable(description));
        for (const Option& option : options)
            std::printf("  --%-28s %s\n", qUtf8Printable(option.name + ' ' + option.valueName),
                        qUtf8Printable(option.help));
        return false;
    }
    if (parser.isSet("version")) {
        std::printf("%s %s\n", qUtf8Printable(program), qUtf8Printable(productVersion()));
        return false;
    }

    // A file named by --config must exist, since `loadFile` throws if it cannot open it. A missing
    // default file is passed over.
    if (parser.isSet("config"))
        loadFile(parser.value("config"));
    else if (QFile::exists(defaultFile))
        loadFile(defaultFile);
    // Runs after the file so that an option overrides the same setting there.
    for (const Entry& entry : m_entries) {
        if (!entry.option.name.isEmpty() && parser.isSet(entry.option.name))
            read(entry.reader, parser.value(entry.option.name), "--" + entry.option.name);
    }
    return true;
}

// Not QSettings: it reads commas, semicolons, quotes and backslashes in a value as syntax, and passes over a line that
// it cannot read, so a password or a typing error would silently become something else.
void Settings::loadFile(const QString& path) const {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SettingsError(formatText("{0}: {1}", path, file.errorString()));

    // Holds the heading with its dot: under "[server]" it is "server.", and "port = 80" sets
    // "server.port". Before the first heading it is empty and the key stands alone.
    QString section;
    // Blank lines and comments are counted too, so that the number matches what an editor shows.
    for (int lineNumber = 1; !file.atEnd(); ++lineNumber) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith('[') && line.endsWith(']')) {
            section = line.sliced(1, line.size() - 2).trimmed() + '.';
            continue;
        }

        const QString place = formatText("{0}:{1}", path, lineNumber);
        // The first "=" splits the line, so a value may contain more of them: "a = b=c" gives the
        // key "a" and the value "b=c".
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            throw SettingsError(place + ": expected 'key = value' or '[section]'");
        const QString key = section + line.first(equals).trimmed();
        const auto entry = std::ranges::find(m_entries, key, &Entry::key);
        if (entry == m_entries.end())
            throw SettingsError(formatText("{0}: unknown setting '{1}'", place, key));
        read(entry->reader, line.sliced(equals + 1).trimmed(), place + ": " + key);
    }
}

} // namespace lumetra
