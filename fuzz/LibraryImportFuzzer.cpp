#include "FuzzInput.h"
#include "base/JsonText.h"
#include "base/PcbResourceManager.h"
#include "model/ModelServices.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "schematic/macros/SchematicElementBuilder.h"

// The bytes as a part's library file, imported once with each assignment of the top and bottom layers. What is imported
// is stored and sent as element states, so the part and each of its elements must read back from its state.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra;
    static ModelServices services;
    static PcbResourceManager texts;
    const QString xml = QString::fromUtf8(FuzzInput::text(data, size));
    for (const bool isSwitched : {false, true}) {
        std::shared_ptr<ElementGroup> part;
        try {
            part = SchematicElementBuilder({.xml = xml, .isSwitched = isSwitched}).build();
        } catch (const LibraryError&) {
            return 0;
        }
        ElementList made = part->elements();
        made.push_back(part);
        for (const ElementPtr& element : made) {
            const std::string state = JsonText::print(PcbSerializer::serialize(*element));
            const std::optional<json::value> parsed = JsonText::parse(state);
            LUMETRA_FUZZ_REQUIRE(parsed && parsed->is_object());
            const ElementPtr read = PcbDeserializer().deserialize(parsed->get_object());
            LUMETRA_FUZZ_REQUIRE(read);
            FuzzInput::requireSame(state, JsonText::print(PcbSerializer::serialize(*read)));
        }
    }
    return 0;
}
