#include "FuzzInput.h"
#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/SettingsElement.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"

// The bytes as the stored state of one element, or as an array of them. Whatever reads as an element must write a state
// that reads back as the same element.

namespace lumetra {
namespace {

void readState(const json::object& state) {
    PcbDeserializer reader;
    const ElementPtr element = reader.deserialize(state);
    reader.deserializeForStore(state);
    // The readers of incomplete states, as groups and the board's settings use them.
    PcbSerializer::serialize(*reader.deserializeAs<ElementGroup>(state));
    PcbSerializer::serialize(*reader.deserializeAs<SettingsElement>(state));
    if (!element)
        return;

    const json::object written = PcbSerializer::serialize(*element);
    const std::string text = JsonText::print(written);
    const std::optional<json::value> parsed = JsonText::parse(text);
    LUMETRA_FUZZ_REQUIRE(parsed && parsed->is_object());
    const ElementPtr again = PcbDeserializer().deserialize(parsed->get_object());
    LUMETRA_FUZZ_REQUIRE(again);
    FuzzInput::requireSame(text, JsonText::print(PcbSerializer::serialize(*again)));
}

} // namespace
} // namespace lumetra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra;
    static ModelServices services;
    const std::optional<json::value> root = JsonText::parse(FuzzInput::text(data, size));
    if (!root)
        return 0;
    if (const json::object* state = root->if_object())
        readState(*state);
    else if (const json::array* states = root->if_array()) {
        for (const json::value& state : *states) {
            if (state.is_object())
                readState(state.get_object());
        }
    }
    return 0;
}
