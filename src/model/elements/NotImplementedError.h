#pragma once

#include <stdexcept>

namespace lumetra {

/// An element was asked for an operation that its kind refuses. Nothing has changed.
struct NotImplementedError : std::logic_error {
    NotImplementedError() : std::logic_error("This kind of element does not support the operation.") {}
};

} // namespace lumetra
