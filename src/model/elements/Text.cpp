/*
 * Holds one line of text and derives its shape on demand. Hit test, bounds and SVG output all
 * start from layout(), so a change to the fields shows in each of them without a cache to refresh.
 * Changes made here open an ElementEdit before the first field is written.
 */
#include "model/elements/Text.h"

#include "model/font/SvgTextProcessor.h"
#include "model/geometry/MathLogic.h"
#include "model/json/StoredFields.h"
#include "model/store/PcbEditorSettings.h"
#include "model/svg/SvgFragment.h"

namespace lumetra {

Text::Text(MetricCoord position, float rotation, float textSize, QString textString, bool mirrored, PCBLayer layer,
           std::optional<Alignment> textAlignmentOption)
    : ElementOfKind(position, rotation), textSize(textSize), textString(std::move(textString)), mirrored(mirrored),
      layer(layer), textAlignmentOption(textAlignmentOption) {}

std::shared_ptr<Text> Text::makePrototype() {
    // The layer is the one active at the time of the call; a later switch does not affect the
    // prototype.
    return std::make_shared<Text>(MetricCoord{2, 2}, 0, 1, "Text", false, PcbEditorSettings::Instance().ActiveLayer());
}

TextLayout Text::layout() const {
    TextLayout layout{textString, position, textSize, rotation, mirrored};
    // An absent alignment compares unequal to TopLeft, so it is laid out like BottomLeft, with the
    // shift unchanged.
    if (textAlignmentOption == Alignment::TopLeft)
        layout.metrics.shift.y -= 1;
    return layout;
}

// The alignment is left out, so texts that differ only in it count as the same.
bool Text::areAllParamsTheSame(const Text& textToCompare) const {
    return position.isEqual(textToCompare.position) && MathLogic::isEqual(rotation, textToCompare.rotation) &&
           MathLogic::isEqual(textSize, textToCompare.textSize) && textString == textToCompare.textString &&
           mirrored == textToCompare.mirrored && layer == textToCompare.layer;
}

void Text::mirrorVertical(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    mirrored = !mirrored;
    // The flag flips left to right within the text's frame. A flip top to bottom is that flip plus
    // a half turn, hence 180: a rotation of 30 becomes 150.
    setRotation(180 - rotation);
    position = position.mirrorVertical(centerCoord.y);
}

void Text::mirrorHorizontal(MetricCoord centerCoord) {
    const ElementEdit edit(*this);
    mirrored = !mirrored;
    // Here the flag already gives the flip, so only the sense of the rotation is reversed: 30
    // becomes 330.
    setRotation(360 - rotation);
    position = position.mirrorHorizontal(centerCoord.x);
}

void Text::setLayer(PCBLayer newLayer) {
    const ElementEdit edit(*this);
    layer = newLayer;
}

QString Text::toSvg(MetricCoord offset, const ExporterConfig& config) const {
    // A layer without a colour in this export yields an empty string, not an error.
    const auto color = SvgFragment::colorOf(layer, config);
    return color ? SvgTextProcessor::processText(layout(), offset, *color) : QString();
}

void Text::storedFields(StoredFields& fields) {
    fields.add("_textSize", textSize);
    fields.add("_textString", textString);
    fields.add("_mirrored", mirrored);
    fields.required("_layer", layer);
    PositionablePcbElement::storedFields(fields);
}

} // namespace lumetra
