#include "Figures.h"
#include "base/JsonText.h"
#include "model/ModelServices.h"
#include "model/json/PcbDeserializer.h"
#include "model/json/PcbSerializer.h"
#include "support/ClosedInWires.h"
#include "support/ReferenceBoard.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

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

/// Each case's repair in a child process of its own, so that its memory is measured against what that process held
/// just before. The slowest re-laid wire and the largest growth of all the cases.
void measureClosedInRepairs() {
    test::closedIn::Figures worst;
    for (const test::closedIn::Case& c : test::closedIn::CASES) {
        int channel[2];
        if (pipe(channel) != 0)
            qFatal("No pipe for a repair");
        const pid_t child = fork();
        if (child == 0) {
            close(channel[0]);
            const ModelServices model;
            const test::closedIn::Figures figures = test::closedIn::measureRepair(c);
            std::ignore = write(channel[1], &figures, sizeof figures);
            _exit(0);
        }
        close(channel[1]);
        test::closedIn::Figures figures;
        const bool isRead = read(channel[0], &figures, sizeof figures) == sizeof figures;
        close(channel[0]);
        int status = 0;
        waitpid(child, &status, 0);
        if (!isRead || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            qFatal("The repair of %s ended the process", c.name);
        std::printf("# %s: %.3f ms a wire, %.1f MB\n", c.name, figures.msPerWire, figures.grownMb);
        worst = {std::max(worst.msPerWire, figures.msPerWire), std::max(worst.grownMb, figures.grownMb)};
    }
    bench::report("closed_in_repair_ms", worst.msPerWire, 20);
    bench::report("closed_in_repair_mb", worst.grownMb, 64);
}

} // namespace

int main() {
    // Before this process holds a board.
    measureClosedInRepairs();
    ModelServices model;
    const ElementList elements = ReferenceBoard::load();
    measureJson(elements);
    measureHitTests(model.store, elements);
    measureRemoval(model.store, elements);
}
