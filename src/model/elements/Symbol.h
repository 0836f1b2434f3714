#pragma once

#include "model/elements/Pin.h"
#include "model/geometry/ContainerRectangle.h"
#include "model/layers/PCBColorPalette.h"

namespace lumetra {

struct SchematicRenderLine {
    static constexpr Color LineColor = PCBColorPalette::PcbGray;

    MetricCoord start;
    MetricCoord end;
    float width = 0;

    void storedFields(StoredFields& fields);
};

/// The drawing and the pins of a part on the sheet, relative to the part's `schPosition`.
struct Symbol {
    /// A step of the sheet's raster: a wire in a narrower gap would run along the drawing's edge.
    static constexpr float BODY_GAP = 1;
    static constexpr std::array PROTOTYPE_NAMES{"resistor",
                                                "capacitor",
                                                "capacitor_elko",
                                                "coil",
                                                "transistor_npn",
                                                "transistor_pnp",
                                                "fet_n",
                                                "fet_p",
                                                "diode",
                                                "diode_zener",
                                                "led",
                                                "wien_bridge",
                                                "opto"};

    Symbol() = default;
    explicit Symbol(QString symbolPrototypeName);
    Symbol(int numberOfConnections, std::vector<Pin> pins, std::vector<SchematicRenderLine> schematicRenderLines,
           ContainerRectangle containerRectangle);

    bool isValid = true;
    int numberOfConnections = 0;
    std::optional<QString> symbolPrototypeName;
    std::optional<CoordList> pinLocationOffsets;
    std::vector<Pin> pins;
    std::vector<SchematicRenderLine> schematicRenderLines;
    /// The frame. Turning and mirroring go about its centre and leave it as it is.
    std::optional<ContainerRectangle> containerRectangle;

    /// With new pin uuids.
    Symbol createCopy() const;

    /// Null when there is no such pin.
    const Pin* getPinByPinNumber(int pinNumber) const;
    const Pin* getPinByUuid(const QString& uuid) const;

    MetricCoord center() const { return containerRectangle ? containerRectangle->CenterCoord() : MetricCoord(); }
    /// The body of the part, within the symbol: a frame about each piece of the drawing, where pieces no further
    /// than `BODY_GAP` apart make one, so that the gates of a part stand apart but the gaps within one are closed. The
    /// pins' legs are not drawing, so a wire leaves a pin along its leg without crossing the body. The frame of the
    /// symbol is no guide: it holds the pins too, and it does not turn with the symbol.
    std::vector<ContainerRectangle> bodies() const;
    void rotateSymbol(float angle);
    /// Left to right.
    void mirrorSymbol();

    void storedFields(StoredFields& fields);
};

} // namespace lumetra
