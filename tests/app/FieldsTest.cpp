/*
 * Checks the text validators and the numeric field, which keeps lengths in millimetres while
 * showing them in the active unit. Validators are called directly or through a PcbInputField and
 * yield a message when they refuse a text. Numeric fields are driven either as a program does,
 * with setValue, or as a user does, by text followed by OnEndEdit or by the step buttons; several
 * tests depend on that difference. The active unit system is shared by the fields, so switching it
 * also rewrites a field that already exists.
 */
#include "app/widgets/PcbSettingsInputField.h"
#include "model/layers/LayerManager.h"
#include "model/store/PcbEditorSettings.h"
#include "support/Printers.h"
#include "support/TestPlatform.h"

namespace lumetra::test {
namespace {

class Fields : public testing::Test {
protected:
    static void type(PcbInputField& field, const QString& text) {
        field.setText(text);
        field.OnEndEdit();
    }

    // Members are built in this order and destroyed in reverse, so the platform is there before
    // the layers and settings and outlasts them.
    TestPlatform platform;
    LayerManager layers;
    PcbEditorSettings settings;
};

TEST_F(Fields, EmailAddresses) {
    const struct {
        QString address;
        bool isValid;
        bool isValidInClassicForms;
    } cases[] = {{"zoë.o'hara+pcb@mail.example.museum", true, true},
                 {"ada@10.0.0.1", true, true},
                 {"ada@example.x", true, false},
                 {"ada@example", false, false},
                 {"ada..b@example.org", false, false},
                 {"ada@example.org\n", false, false},
                 {"", false, false}};
    for (const auto& [address, isValid, isValidInClassicForms] : cases) {
        EXPECT_EQ(!NewPcbEmailValidator()(address), isValid) << address;
        EXPECT_EQ(!PcbEmailValidator("no")(address), isValidInClassicForms) << address;
    }
}

TEST_F(Fields, TheFirstRefusalGivesTheMessage) {
    // The order of the list decides the message: "ab" breaks both the minimum of 3 and the e-mail
    // rule, yet only the length is reported, because that validator comes earlier.
    PcbInputField field(NewPcbInputFieldValidator({NewPcbMinLengthValidator(1), NewPcbMinLengthValidator(3),
                                                   NewPcbMaxLengthValidator(6), NewPcbEmailValidator()}));
    for (const auto& [text, message] : {std::pair{"", "Field cannot be left blank"},
                                        {"ab", "Use at least 3 characters"},
                                        {"abcdefg", "Use at most 6 characters"},
                                        {"abc", "Enter a valid e-mail address"},
                                        {"a@b.cd", ""}}) {
        field.setText(text);
        EXPECT_EQ(field.IsValid(), !*message);
        EXPECT_EQ(field.errorMessage(), message);
    }
}

TEST_F(Fields, RepeatedPasswordsAndNames) {
    PcbInputField password;
    // Two empty passwords match, but the first validator refuses them all the same while the
    // second accepts them. The comparison is case-sensitive.
    EXPECT_TRUE(NewPcbSamePasswordValidator(password)(""));
    EXPECT_FALSE(PcbSamePasswordValidator(password, "no")(""));
    password.setText("Secret");
    EXPECT_FALSE(NewPcbSamePasswordValidator(password)("Secret"));
    EXPECT_TRUE(NewPcbSamePasswordValidator(password)("secret"));

    EXPECT_EQ(FieldLengthValidator()(""), uiText("validation_text_empty_field"));
    EXPECT_EQ(FieldLengthValidator{.minLength = 2}(""), uiText("validation_text_must_be_at_least", 2));
    // A lone 0xd83d is half of a UTF-16 surrogate pair and is refused, whereas the complete pair
    // of the emoji below passes.
    EXPECT_EQ(FieldLengthValidator()(QString("Amp") + QChar(0xd83d)), uiText("validation_text_invalid_character"));
    EXPECT_FALSE(FieldLengthValidator()("Amp 🎸"));
}

TEST_F(Fields, TypedNumbersAreBroughtInsideTheLimits) {
    // With the minimum 0 excluded, texts at or below it become 0.01, but 0.00005 stays as typed
    // because it already lies above 0. Text without a number ends at 0.01 as well.
    PcbSettingsInputField field({.minValue = 0, .isMinValueEnabled = false, .maxValue = 10});
    for (const auto& [text, value] : {std::pair{"-3", 0.01f},
                                      {"12", 10.f},
                                      {"0", 0.01f},
                                      {"0.00005", 0.00005f},
                                      {"letters", 0.01f},
                                      {" 2.5e0 mm", 2.5f},
                                      {"nan", 5.f},
                                      {"-Infinity", 5.f},
                                      {"1e99", 5.f}}) {
        // Gives each row the same starting value, so that a result of 5 shows the typed text was
        // dropped: that happens for nan, for infinity and for 1e99, which is too large for a
        // float.
        field.setValue(5);
        type(field, text);
        EXPECT_FLOAT_EQ(field.Value(), value) << text;
        EXPECT_TRUE(field.text().endsWith(" mm")) << text;
    }

    // Now the minimum is included and the maximum is not, so 1 becomes 0.99 and 0.05 becomes
    // exactly 0.1. 0.09995 is kept although it is slightly too small, so the lower limit has a
    // little tolerance.
    field.SetLimits(0.1f, true, 1, false);
    for (const auto& [text, value] : {std::pair{"0.09995", 0.09995f}, {"0.05", 0.1f}, {"1", 0.99f}}) {
        type(field, text);
        EXPECT_FLOAT_EQ(field.Value(), value) << text;
    }
}

TEST_F(Fields, EachKindOfNumberHasItsFormat) {
    using Type = PcbSettingsInputField::InputUnitType;
    // Builds a new field for each call, which therefore takes up the unit system active at that
    // moment; the switch to mil below affects the calls after it.
    const auto shown = [](const PcbSettingsInputField::Options& options, float value) {
        PcbSettingsInputField field(options);
        field.setValue(value);
        return field.text();
    };
    EXPECT_EQ(shown({.isDecimal = true}, 0.254f), "0.254 mm");
    settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    EXPECT_EQ(shown({}, 0.254f), "10.0 mil");
    EXPECT_EQ(shown({.isDecimal = true, .isSubjectToUnitChange = false}, 2.5f), "2.50 mm");
    EXPECT_EQ(shown({.isSubjectToUnitChange = false}, 2.5f), "2 mm");
    EXPECT_EQ(shown({.inputUnitType = Type::Angle}, 45), "45.0 °");
    // Halves are rounded to the even neighbour: 2.5 gives 2, but 3.5 gives 4.
    EXPECT_EQ(shown({.inputUnitType = Type::Quantity}, 2.5f), "2");
    EXPECT_EQ(shown({.inputUnitType = Type::Quantity}, 3.5f), "4");
}

TEST_F(Fields, OnlyTheUserEditsANumber) {
    auto field = std::make_unique<PcbSettingsButtonInputField>(PcbSettingsInputField::Options{.maxValue = 2}, 1.f);
    QList<float> edits;
    int notices = 0;
    QObject::connect(field.get(), &PcbSettingsInputField::edited, [&](float value) { edits << value; });
    field->PcbInputListener = [&] { ++notices; };

    // Neither setting a value nor ending an edit without typing counts as an edit. The exact
    // comparison below matters: reading the value back from the text "10.0 mil" could change its
    // last digits.
    field->setValue(0.254f);
    field->OnEndEdit();
    settings.setActiveUnitSystem(UnitSystem::IMPERIAL_MIL);
    field->OnEndEdit();
    EXPECT_EQ(field->Value(), 0.254f);
    EXPECT_EQ(field->text(), "10.0 mil");
    EXPECT_EQ(notices, 1);

    // Steps are 1 mm even while mils are shown: 0.254 becomes 1.254, then 2.254 is cut to the
    // maximum 2, and one step back gives 1.
    field->OnPlusButtonPressed();
    field->OnPlusButtonPressed();
    field->OnMinusButtonPressed();
    EXPECT_THAT(edits, testing::ElementsAre(testing::FloatEq(1.254f), 2, 1));

    // A unit change after the field is gone must no longer reach its listener, so the count stays
    // at 1.
    field.reset();
    settings.setActiveUnitSystem(UnitSystem::METRIC_MM);
    EXPECT_EQ(notices, 1);
}

} // namespace
} // namespace lumetra::test
