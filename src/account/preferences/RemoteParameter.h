#pragma once

#include <QString>

#include <optional>

namespace lumetra {

/// A configuration value of the server. A text that cannot be read as the asked type gives the default; without any
/// text the typed getters give false or 0.
struct RemoteParameter {
    std::optional<QString> value;

    /// The default also for an absent text.
    QString getAsString(const QString& defaultValue) const;
    bool getAsBool(bool defaultValue) const;
    int getAsInt(int defaultValue) const;
    float getAsFloat(float defaultValue) const;
};

} // namespace lumetra
