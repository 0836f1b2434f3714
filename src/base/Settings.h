#pragma once

#include <QStringList>

#include <functional>
#include <stdexcept>
#include <vector>

namespace lumetra {

/// A bad option or setting; `what()` is one line for the user.
struct SettingsError : std::runtime_error {
    explicit SettingsError(const QString& line) : std::runtime_error(line.toStdString()) {}
};

/// The settings of a program: a table of keys, read from its settings file and then from its command line.
///
/// The file holds "key = value" lines under "[section]" headings and comment lines that start with "#"; the full key
/// is "section.key". An unknown key or option, or a value that its reader refuses, is a `SettingsError`.
class Settings {
public:
    /// Stores a value, or throws a `SettingsError` that says what it expected, such as "expected a number".
    using Reader = std::function<void(const QString& value)>;

    /// The command-line form of a setting: --name VALUE_NAME.
    struct Option {
        QString name;
        QString valueName;
        QString help;
    };

    static Reader text(QString& target);
    /// "true" or "false".
    static Reader flag(bool& target);
    static Reader integer(int& target, int minimum, int maximum);
    /// An http or https address, stored without a trailing slash; empty for none.
    static Reader address(QString& target);

    template <typename T>
    static Reader choice(T& target, std::vector<std::pair<QString, T>> choices) {
        QStringList names;
        for (const auto& choice : choices)
            names << choice.first;
        return [&target, choices, names](const QString& value) { target = choices[indexOf(value, names)].second; };
    }

    void add(QString key, Reader reader, Option option = {});
    QStringList keys() const;

    /// Reads the file that --config names (or else `defaultFile`, if it exists) and then the options. With --help or
    /// --version it prints the answer instead and returns false.
    bool load(const QStringList& arguments, const QString& description, const QString& defaultFile) const;
    void loadFile(const QString& path) const;

private:
    struct Entry {
        QString key;
        Reader reader;
        Option option;
    };

    static size_t indexOf(const QString& value, const QStringList& names);

    std::vector<Entry> m_entries;
};

} // namespace lumetra
