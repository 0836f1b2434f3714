#pragma once

#include <QByteArrayView>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

/// What every fuzz target is given: bytes, which need not be text.
namespace lumetra::FuzzInput {

inline std::string_view text(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

inline QByteArrayView bytes(const std::uint8_t* data, std::size_t size) {
    return {data, qsizetype(size)};
}

/// Stops the run as a finding when a property that must hold for any input does not.
#define LUMETRA_FUZZ_REQUIRE(condition)                                                                                \
    do {                                                                                                               \
        if (!(condition)) {                                                                                            \
            fprintf(stderr, "Does not hold: %s (%s:%d)\n", #condition, __FILE__, __LINE__);                            \
            abort();                                                                                                   \
        }                                                                                                              \
    } while (false)

/// The same as `LUMETRA_FUZZ_REQUIRE(left == right)` for texts, and shows both.
inline void requireSame(const std::string& left, const std::string& right) {
    if (left != right) {
        fprintf(stderr, "Texts differ:\n%s\n%s\n", left.c_str(), right.c_str());
        abort();
    }
}

} // namespace lumetra::FuzzInput
