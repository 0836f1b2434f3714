/*
 * Four package constants built at compile time; being inline, they share one definition across
 * every file that includes them.
 */
#pragma once

#include <string_view>

namespace lumetra {

/// A named package of a part.
struct Packaging {
    enum class MountingTechnology { THT, SMD };

    // Only declared here, because the struct is still incomplete; the definitions below make them
    // constexpr.
    static const Packaging SMD_0402, SMD_0603, TO_92, TO_202;

    std::string_view name;
    MountingTechnology technology;
};

inline constexpr Packaging Packaging::SMD_0402{"0402", MountingTechnology::SMD};
inline constexpr Packaging Packaging::SMD_0603{"0603", MountingTechnology::SMD};
inline constexpr Packaging Packaging::TO_92{"TO-92", MountingTechnology::THT};
inline constexpr Packaging Packaging::TO_202{"TO-202", MountingTechnology::THT};

} // namespace lumetra
