#pragma once

#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "support/TwoPinPart.h"

#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>

namespace lumetra::test {

/// Sheets on which a snippet moves a part whose wires then end on pins that no clean route reaches, as a replay would
/// leave them for the store to lay anew.
namespace closedIn {

/// A part that only draws a line: a wall across the sheet.
inline std::shared_ptr<ElementGroup> wall(MetricCoord from, MetricCoord to) {
    auto part = std::make_shared<ElementGroup>();
    part->schPosition = MetricCoord();
    part->schSymbol = Symbol(0, {}, {{from, to, 0.05f}}, ContainerRectangle(from, to));
    return part;
}

/// A two-pin part at `at`, closed in by four walls, each a part of its own, so that its pins can step out but no route
/// leaves the ring.
inline std::shared_ptr<ElementGroup> partInARing(MetricCoord at) {
    auto& store = PCBElementsHolder::Instance();
    const auto part = twoPinPart("R", at);
    store.AddElement(part);
    const float left = at.x - 8;
    const float right = at.x + 8;
    const float bottom = at.y - 4;
    const float top = at.y + 4;
    for (const auto& [from, to] : {std::pair<MetricCoord, MetricCoord>{{left, bottom}, {left, top}},
                                   {{right, bottom}, {right, top}},
                                   {{left, bottom}, {right, bottom}},
                                   {{left, top}, {right, top}}})
        store.AddElement(wall(from, to));
    return part;
}

inline std::shared_ptr<Track> wire(const PinSelectionHolder& from, const PinSelectionHolder& to) {
    const auto track = Track::createFromPrototype();
    track->connectedPin1 = from;
    track->connectedPin2 = to;
    track->addMissingRoute();
    PCBElementsHolder::Instance().AddElement(track);
    return track;
}

/// Parts in rows of 25, 20 mm apart and rows 10 mm apart, each wired to the next one and to the one above it.
inline ElementList wiredSheet(size_t count) {
    constexpr size_t COLUMNS = 25;
    auto& store = PCBElementsHolder::Instance();
    const PCBElementsHolder::Batch batch;
    ElementList parts;
    for (size_t i = 0; i < count; ++i)
        parts.push_back(twoPinPart("R", {20 * float(i % COLUMNS), 10 * float(i / COLUMNS)}));
    store.AddElements(parts);
    for (size_t i = 0; i < count; ++i) {
        for (const size_t other : {i + 1, i + COLUMNS})
            wire(PinSelectionHolder(1, *parts[i]), PinSelectionHolder(0, *parts[other % count]));
    }
    return parts;
}

struct Case {
    const char* name;
    /// Where the snippet puts the part that the closed-in wires start on, 30 mm to the left of the sheet's origin
    /// first.
    MetricCoord far;
    size_t closedInWires;
    /// Of a wired sheet above them, which a search for their routes would look through; the snippet then moves the
    /// part by 1 mm.
    size_t sheetParts = 0;
};

/// Only the near move, which every case is measured against.
inline constexpr Case NEAR{"a part moved 10 mm", {-40, 0}, 1};

inline constexpr float LARGEST = std::numeric_limits<float>::max();
inline const Case CASES[]{
    {"a part at 1 m", {1000, 1000}, 1},
    {"a part at 10 m", {10'000, 10'000}, 1},
    {"a part at the largest finite float", {LARGEST, LARGEST}, 1},
    {"a part at 0.3 m off the 1 mm grid", {300.5f, 300.5f}, 1},
    NEAR,
    {"ten closed-in wires with a far part", {1000, 0}, 10},
    {"a sheet of 1,000 wired parts with closed-in wires", {}, 4, 1000},
};

/// Lays the sheet of the case and returns the part that its snippet moves, with every wire whole.
inline std::shared_ptr<ElementGroup> lay(const Case& c) {
    auto& store = PCBElementsHolder::Instance();
    wiredSheet(c.sheetParts);
    const auto moved = twoPinPart("R", {-30, c.sheetParts > 0 ? -10.0f : 0.0f});
    store.AddElement(moved);
    const MetricCoord from = *PinSelectionHolder(0, *moved).getPinPosition();
    for (size_t i = 0; i < c.closedInWires; ++i) {
        // Below the sheet, where nothing else lies.
        const auto ringed = partInARing({from.x - 40 + 20 * float(i), -30 - 20 * float(i)});
        wire(PinSelectionHolder(0, *moved), PinSelectionHolder(0, *ringed));
    }
    store.keepWiresOnPins();
    return moved;
}

/// What the snippet does: it moves the part, and the wires stay as they were until the store lays them anew.
inline void moveAsASnippet(ElementGroup& part, const Case& c) {
    const ElementEdit edit(part);
    part.schPosition = c.sheetParts > 0 ? part.sheetPosition().add({0, 1}) : c.far;
}

struct Figures {
    double msPerWire = 0;
    /// The peak resident size above what the process held before the repair.
    double grownMb = 0;
};

inline double residentMb() {
    long size = 0;
    long resident = 0;
    std::ifstream("/proc/self/statm") >> size >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

inline double peakMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

/// Lays the case on an empty store and measures the repair after its snippet. Run it in a process of its own, where
/// no earlier peak hides the growth.
inline Figures measureRepair(const Case& c) {
    auto& store = PCBElementsHolder::Instance();
    store.clearElements(true);
    const auto moved = lay(c);
    moveAsASnippet(*moved, c);
    const double wires = double(moved->getConnectedWires().size());
    const double before = residentMb();
    const auto start = std::chrono::steady_clock::now();
    store.keepWiresOnPins();
    const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return {elapsed.count() / wires, peakMb() - before};
}

} // namespace closedIn
} // namespace lumetra::test
