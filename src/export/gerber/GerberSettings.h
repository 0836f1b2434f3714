/*
 * Holds what one export declares in its file headers, and the builder that fills it in.
 * `GerberSettings` has getters only; its fields are private and are set through its friend
 * `GerberSettingsBuilder`, whose setters chain until `build` hands out a copy. Fields that are not
 * set keep the defaults given at their declarations.
 */
#pragma once

#include "base/PcbDateTimeConverter.h"
#include "export/gerber/CoordinateConfig.h"

#include <QStringList>

namespace lumetra {

/// The header texts and the coordinate format of every file of one export. Made by a `GerberSettingsBuilder`.
class GerberSettings {
public:
    // Which zeros the format statement declares as left out. `GerberCode` pads its words to full
    // width under either setting.
    enum class ZeroOmission { LEADING_ZEROS_OMITTED, TRAILING_ZEROS_OMITTED };
    // This too is only declared: `GerberCode` writes each point as it is given, not as a step from
    // the one before.
    enum class CoordinateNotation { ABSOLUTE, INCREMENTAL };
    enum class Unit { METRIC, IMPERIAL };
    // The writers use these names for their polarity commands, although they do not read the
    // setting.
    enum class LevelPolarity { CLEAR, DARK };
    enum class Mirroring { MIRRORED_TRUE, MIRRORED_FALSE };
    enum class FrameInclude { FRAME_INCLUDED, FRAME_NOT_INCLUDED };

    // Compares every field, the date and the four unused settings included, so two otherwise equal
    // settings made at different times are not equal.
    bool operator==(const GerberSettings&) const = default;

    // The getters for lists, texts and the date return references into this object, which are
    // valid only as long as it lives.
    const QStringList& getGerberComments() const { return m_gerberComments; }
    CoordinateConfig::Format getFormat() const { return m_format; }
    ZeroOmission getZeroOmission() const { return m_zeroOmission; }
    CoordinateNotation getCoordinateNotation() const { return m_coordinateNotation; }
    const QString& getTitle() const { return m_title; }
    const QString& getCreator() const { return m_creator; }
    const QDateTime& getDate() const { return m_date; }
    const QString& getCreatorAppication() const { return m_creatorAppication; }

    /// No writer goes by these four: files are in millimetres, and choose their polarity themselves.
    Unit getUnit() const { return m_unit; }
    LevelPolarity getLevelPolarity() const { return m_levelPolarity; }
    Mirroring getMirroring() const { return m_mirroring; }
    FrameInclude getFrameInclude() const { return m_frameInclude; }

private:
    // Nothing else can change a field one at a time, though a whole object can still be assigned.
    friend class GerberSettingsBuilder;

    QStringList m_gerberComments;
    // Differs from `WRITTEN_FORMAT`: two integer digits are declared by default, enough for less
    // than 100 mm, while the words have three. A builder that leaves out `setFormat` therefore
    // gives a head that does not match its words.
    CoordinateConfig::Format m_format = CoordinateConfig::Format::FORMAT_2_4;
    ZeroOmission m_zeroOmission = ZeroOmission::LEADING_ZEROS_OMITTED;
    CoordinateNotation m_coordinateNotation = CoordinateNotation::ABSOLUTE;
    QString m_title;
    QString m_creator;
    // Stands for a date that was not set. The header comments print whatever is here, so an export
    // that should show its time has to call `setDate`.
    QDateTime m_date = DateTimeUtils::getMinimum();
    QString m_creatorAppication = "Lumetra";
    Unit m_unit = Unit::METRIC;
    LevelPolarity m_levelPolarity = LevelPolarity::DARK;
    Mirroring m_mirroring = Mirroring::MIRRORED_FALSE;
    FrameInclude m_frameInclude = FrameInclude::FRAME_NOT_INCLUDED;
};

/// Settings for files that go to a factory need `setFormat(CoordinateConfig::WRITTEN_FORMAT)`.
class GerberSettingsBuilder {
    // Assigns the value and returns the builder, which is what lets every setter be chained.
    GerberSettingsBuilder& set(auto& field, const auto& value) {
        field = value;
        return *this;
    }

public:
    // Replaces the whole list; a second call does not add to the first.
    auto& setGerberComments(const QStringList& value) { return set(m_settings.m_gerberComments, value); }
    auto& setFormat(CoordinateConfig::Format value) { return set(m_settings.m_format, value); }
    auto& setZeroOmission(GerberSettings::ZeroOmission value) { return set(m_settings.m_zeroOmission, value); }
    auto& setCoordinateNotation(GerberSettings::CoordinateNotation value) {
        return set(m_settings.m_coordinateNotation, value);
    }
    auto& setTitle(const QString& value) { return set(m_settings.m_title, value); }
    auto& setCreator(const QString& value) { return set(m_settings.m_creator, value); }
    auto& setDate(const QDateTime& value) { return set(m_settings.m_date, value); }
    auto& setCreatorAppication(const QString& value) { return set(m_settings.m_creatorAppication, value); }
    auto& setUnit(GerberSettings::Unit value) { return set(m_settings.m_unit, value); }
    auto& setLevelPolarity(GerberSettings::LevelPolarity value) { return set(m_settings.m_levelPolarity, value); }
    auto& setMirroring(GerberSettings::Mirroring value) { return set(m_settings.m_mirroring, value); }
    auto& setFrameInclude(GerberSettings::FrameInclude value) { return set(m_settings.m_frameInclude, value); }

    // A copy, so the builder can be changed and used again without touching settings that it has
    // already given out.
    GerberSettings build() const { return m_settings; }

private:
    GerberSettings m_settings;
};

} // namespace lumetra
