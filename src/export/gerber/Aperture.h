#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>

namespace lumetra {

/// The pen of a Gerber file. One with impossible sizes is logged and has the size 0.
class BaseAperture {
public:
    /// What follows the number in the aperture's definition, as in "C,0.5". It is written when asked for: most
    /// apertures of a file are the same as one before them, which `Exact` finds without it.
    std::string getCommand_Aperture_Template() const;

    /// The letter and the sizes to the bit. Apertures that differ in it may still print alike.
    struct Exact {
        char type = 0;
        std::uint8_t count = 0;
        std::array<std::uint32_t, 3> sizes{};

        bool operator==(const Exact&) const = default;
    };
    Exact exact() const;

protected:
    BaseAperture() = default;

    /// The first letter and then the sizes, at most three.
    void setTemplate(char type, std::initializer_list<float> sizes);

private:
    char m_type = 0;
    std::uint8_t m_count = 0;
    std::array<float, 3> m_sizes{};
};

struct CircleAperture : BaseAperture {
    explicit CircleAperture(float diameter);
    CircleAperture(float diameter, float holeDiameter);
};

struct RectangleAperture : BaseAperture {
    RectangleAperture(float x, float y);
    RectangleAperture(float x, float y, float holeDiameter);
};

} // namespace lumetra
