#pragma once

#include <QString>

namespace lumetra {

/// The pen of a Gerber file. One with impossible sizes is logged and has the size 0.
class BaseAperture {
public:
    /// What follows the number in the aperture's definition, as in "C,0.5".
    const QString& getCommand_Aperture_Template() const { return m_template; }

protected:
    BaseAperture() = default;

    /// The first letter and then the sizes.
    void setTemplate(char type, std::initializer_list<float> sizes);

private:
    QString m_template;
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
