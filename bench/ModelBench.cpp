#include "Figures.h"
#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "support/ReferenceBoard.h"

using namespace lumetra;

namespace {

constexpr int RUNS = 9;

void measureJson(const ElementList& elements) {
    std::vector<std::string> texts;
    const auto write = [&] {
        for (const ElementPtr& element : elements)
            texts.push_back(JsonText::print(PcbSerializer::serialize(*element)));
    };
    bench::report("json_write_ms", bench::medianMs(RUNS, write, [&] { texts.clear(); }));

    ElementList readBack;
    const auto read = [&] {
        for (const std::string& text : texts)
            readBack.push_back(PcbDeserializer().deserializeForStore(JsonText::parse(text).value().as_object()));
    };
    bench::report("json_read_ms", bench::medianMs(RUNS, read, [&] { readBack.clear(); }), 100);
    if (std::ranges::count(readBack, nullptr) > 0)
        qFatal("An element could not be read back.");
}

void measureHitTests(const PCBElementsHolder& store, const ElementList& elements) {
    std::vector<double> samples;
    for (int index = 0; index < std::ssize(elements); index += 7) {
        ElementList hits;
        samples.push_back(1000 *
                          bench::elapsedMs([&] { hits = store.getElementsAt(ReferenceBoard::centerOf(index)); }));
        if (hits != ElementList{elements[size_t(index)]})
            qFatal("The hit test missed element %d.", index);
    }
    bench::report("hit_test_us", bench::percentile(samples, 0.5), 200);
}

void measureRemoval(PCBElementsHolder& store, const ElementList& elements) {
    const auto removeOneByOne = [&] {
        for (const ElementPtr& element : elements)
            store.RemoveElement(element);
    };
    bench::report("remove_all_ms", bench::medianMs(RUNS, removeOneByOne, [&] { store.AddElements(elements); }));
}

} // namespace

int main() {
    ModelServices model;
    const ElementList elements = ReferenceBoard::load();
    measureJson(elements);
    measureHitTests(model.store, elements);
    measureRemoval(model.store, elements);
}
