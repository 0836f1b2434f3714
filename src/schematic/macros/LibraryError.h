#pragma once

#include <QString>

#include <stdexcept>

namespace lumetra {

/// A library file cannot be made into a part. The text says why, in words for the user.
struct LibraryError : std::runtime_error {
    explicit LibraryError(const QString& reason) : std::runtime_error(reason.toStdString()) {}
};

} // namespace lumetra
