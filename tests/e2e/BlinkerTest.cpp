#include "app/dialogs/ToastManager.h"
#include "base/ZipUtility.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Junction.h"
#include "model/elements/Pad.h"
#include "model/elements/Track.h"
#include "model/elements/WireRoute.h"
#include "model/geometry/SegmentGeometricHelper.h"
#include "model/layers/LayerManager.h"
#include "model/store/PCBElementsHolder.h"
#include "platform/SceneManager.h"
#include "schematic/render/SheetView.h"
#include "support/BoardScreenTest.h"
#include "support/BrowserSteps.h"
#include "support/ClientProcess.h"
#include "support/Edits.h"
#include "support/GerberReaders.h"
#include "support/Paths.h"
#include "support/Picture.h"
#include "support/ReplayCheck.h"
#include "support/SheetLeads.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"

#include <QRegularExpression>

#include <numeric>
#include <set>
#include <span>

// One small board from the first part to the factory's files, by mouse and keyboard alone. The pictures in docs/images
// are this test's screenshots.
namespace lumetra::test {
namespace {

using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

/// The board's raster. Places on the board are given in its steps, those on the sheet in millimetres.
constexpr float STEP = 1.27f;
constexpr MetricCoord BOARD_SIZE{34 * STEP, 24 * STEP};
const QString PROJECT = "555 blinker";

struct Part {
    /// As the sheet shows it.
    QString title;
    QString name;
    QString package;
    MetricCoord onSheet;
    /// Pressed while the symbol hangs on the pointer: M mirrors it, R turns it.
    QString keys;
    MetricCoord firstPad;
    int clockwiseDegrees = 0;
};

const Part PARTS[]{{"NE555 #1", "Timer NE555", "DIP-8", {0, 0}, "", {15, 15}},
                   {"J1", "Pin header", "1x2, 2.54 mm", {-46, -4}, "", {19, 21}, 180},
                   {"R1", "Resistor", "Axial 0207", {-26, 12}, "MR", {25, 21}, 90},
                   {"R2", "Resistor", "Axial 0207", {-26, -4}, "MR", {29, 13}, 90},
                   {"R3", "Resistor", "Axial 0207", {25, 0}, "M", {11, 19}, 90},
                   {"C1", "Electrolytic capacitor", "Radial 6.3 mm", {-26, -20}, "MR", {25, 9}, 90},
                   {"C2", "Capacitor", "Disc 5 mm", {18, -14}, "R", {17, 5}},
                   {"LED1", "LED", "Round 5 mm", {34, -14}, "MR", {5, 12}}};

/// A wire that ends on an earlier one makes a junction there.
const CoordList WIRES[]{{{-38, -2}, {-34, -2}, {-34, 20}, {16, 20}, {16, 4}, {12, 4}},
                        {{12, 8}, {16, 8}},
                        {{-26, 17}, {-26, 20}},
                        {{-26, 7}, {-26, 1}},
                        {{-12, 4}, {-26, 4}},
                        {{-26, -9}, {-26, -15}},
                        {{-12, 0}, {-17, 0}, {-17, -12}, {-26, -12}},
                        {{-12, -4}, {-17, -4}},
                        {{12, 0}, {20, 0}},
                        {{30, 0}, {34, 0}, {34, -9}},
                        {{12, -4}, {18, -4}, {18, -9}},
                        {{-38, -6}, {-34, -6}, {-34, -28}, {34, -28}, {34, -19}},
                        {{-26, -25}, {-26, -28}},
                        {{-12, -8}, {-15, -8}, {-15, -28}},
                        {{18, -19}, {18, -28}}};

/// The same circuit by two clicks a wire, each from one pin to another, so that the sheet picks every bend itself.
const CoordList TWO_CLICK_WIRES[]{{{-38, -2}, {-26, 17}},  {{-26, 17}, {12, 8}},    {{12, 8}, {12, 4}},
                                  {{-26, 7}, {-26, 1}},    {{-12, 4}, {-26, 1}},    {{-26, -9}, {-26, -15}},
                                  {{-12, 0}, {-12, -4}},   {{-12, -4}, {-26, -15}}, {{12, 0}, {20, 0}},
                                  {{30, 0}, {34, -9}},     {{12, -4}, {18, -9}},    {{-38, -6}, {-26, -25}},
                                  {{-26, -25}, {-12, -8}}, {{-12, -8}, {18, -19}},  {{18, -19}, {34, -19}}};

const std::vector<CoordList> POWER_TRACKS{{{19, 21}, {25, 21}},
                                          {{19, 21}, {21, 19}, {21, 15}},
                                          {{17, 21}, {15, 19}, {15, 15}},
                                          {{17, 21}, {7, 21}, {5, 19}, {5, 4}, {7, 2}, {23, 2}, {25, 4}, {25, 7}},
                                          {{17, 5}, {17, 2}}};
const std::vector<CoordList> SIGNAL_TRACKS{
    {{21, 15}, {18, 15}, {17, 14}, {14, 14}, {13, 13}, {14, 12}, {17, 12}, {18, 11}, {18, 10}, {17, 9}, {15, 9}},
    {{15, 13}, {17, 13}, {19, 11}, {23, 11}, {25, 9}, {27, 9}, {29, 7}, {29, 5}},
    {{21, 13}, {29, 13}},
    {{21, 9}, {21, 5}},
    {{15, 11}, {11, 11}},
    {{11, 19}, {9, 19}, {7, 17}, {7, 12}}};

/// The pads that belong together, each as its part and its number.
const QStringList NETS{"NE555 #1.1 J1.2 C1.2 C2.1 LED1.1",
                       "NE555 #1.2 NE555 #1.6 R2.2 C1.1",
                       "NE555 #1.3 R3.2",
                       "NE555 #1.4 NE555 #1.8 J1.1 R1.1",
                       "NE555 #1.5 C2.2",
                       "NE555 #1.7 R1.2 R2.1",
                       "R3.1 LED1.2"};

ElementList parts() {
    return PCBElementsHolder::Instance().getSchematicElements();
}

std::vector<const Pad*> padsOf(PCBElement& part) {
    std::vector<const Pad*> pads;
    for (const ElementPtr& member : part.getAllContaining()) {
        if (const Pad* pad = member->as<Pad>())
            pads.push_back(pad);
    }
    return pads;
}

/// In the form of `NETS`; pads with the same `netOf` belong together.
QStringList netsBy(const std::function<QString(const Pad&)>& netOf) {
    QMap<QString, QStringList> padsByNet;
    for (size_t index = 0; index < std::size(PARTS); ++index) {
        int number = 0;
        for (const Pad* pad : padsOf(*parts().at(index)))
            padsByNet[netOf(*pad)].append(PARTS[index].title + '.' + QString::number(++number));
    }
    QStringList nets;
    for (const QStringList& pads : padsByNet)
        nets.append(pads.join(' '));
    return nets;
}

/// The least uuid of the pins that the sheet's wires lead to.
QString wiredNetOf(const Pad& pad) {
    std::set<QString> reached{pad.pin->uuid};
    for (QStringList open{pad.pin->uuid}; !open.isEmpty();) {
        for (const auto& wire : PCBElementsHolder::Instance().getWiresOnPin(open.takeLast())) {
            for (const QString& pin : {wire->connectedPin1->pinUuid(), wire->connectedPin2->pinUuid()}) {
                if (reached.insert(pin).second)
                    open.append(pin);
            }
        }
    }
    return *reached.begin();
}

/// In the form of `NETS`: the pads that these tracks join. A pad or the end of a track joins a track that it lies on.
QStringList netsRoutedBy(const std::vector<CoordList>& tracks) {
    const auto onTrack = [](MetricCoord point, const CoordList& track) {
        for (size_t i = 0; i + 1 < track.size(); ++i) {
            const MetricCoord a = track[i].multiply(STEP), b = track[i + 1].multiply(STEP);
            const MetricCoord ab = b.minus(a);
            const float along =
                std::clamp(((point.x - a.x) * ab.x + (point.y - a.y) * ab.y) / (ab.x * ab.x + ab.y * ab.y), 0.0f, 1.0f);
            if (point.calculateDistance(a.add(ab.multiply(along))) < 0.05f)
                return true;
        }
        return false;
    };
    // The tracks are numbered after the pads.
    std::vector<const Pad*> pads;
    for (const ElementPtr& part : parts())
        std::ranges::copy(padsOf(*part), std::back_inserter(pads));
    std::vector<size_t> leader(pads.size() + tracks.size());
    std::iota(leader.begin(), leader.end(), 0);
    const std::function<size_t(size_t)> leaderOf = [&](size_t node) {
        return leader[node] == node ? node : leaderOf(leader[node]);
    };
    const auto join = [&](size_t a, size_t b) { leader[leaderOf(a)] = leaderOf(b); };
    for (size_t track = 0; track < tracks.size(); ++track) {
        for (size_t pad = 0; pad < pads.size(); ++pad) {
            if (onTrack(pads[pad]->position, tracks[track]))
                join(pad, pads.size() + track);
        }
        for (size_t other = 0; other < tracks.size(); ++other) {
            const CoordList& ends = tracks[other];
            if (onTrack(ends.front().multiply(STEP), tracks[track]) ||
                onTrack(ends.back().multiply(STEP), tracks[track]))
                join(pads.size() + other, pads.size() + track);
        }
    }
    return netsBy([&](const Pad& pad) {
        return QString::number(leaderOf(size_t(std::ranges::find(pads, &pad) - pads.begin())));
    });
}

QString describe(const CoordList& route) {
    QStringList points;
    for (const MetricCoord point : route)
        points.append(QString("%1,%2").arg(point.x).arg(point.y));
    return points.join(' ');
}

using WireFilter = std::function<bool(const Track&)>;

/// Where the sheet's wires, or those of them that `isChecked`, run over a pin that they are not joined to, and so seem
/// to join it.
/// `distance` is as near as a wire passes over a pin; a route that the sheet lays itself keeps farther off.
QStringList pinsThatWiresPassOver(const WireFilter& isChecked = {}, float distance = RouteObstacles::DISTANCE) {
    QStringList passed;
    const ElementList& elements = PCBElementsHolder::Instance().elementList();
    for (const ElementPtr& element : elements) {
        const auto* wire = element->as<Track>();
        if (!wire || !wire->connectedPin1 || !wire->connectedPin2 || (isChecked && !isChecked(*wire)))
            continue;
        for (const ElementPtr& part : parts()) {
            for (const Pin& pin : part->schSymbol->pins) {
                const MetricCoord at = pin.getAbsolutePosition(*part);
                const bool own =
                    pin.uuid == wire->connectedPin1->pinUuid() || pin.uuid == wire->connectedPin2->pinUuid();
                if (!own && SegmentGeometricHelper::isNearPath(at, wire->schematicCoordList, distance))
                    passed.append(QString("%1,%2 by %3").arg(at.x).arg(at.y).arg(describe(wire->schematicCoordList)));
            }
        }
    }
    return passed;
}

/// For each pin that the sheet's wires lead to, the least pin uuid that they join it to.
std::map<QString, QString> wiredNets() {
    std::map<QString, QString> leader;
    const std::function<QString(const QString&)> leaderOf = [&](const QString& pin) {
        const auto found = leader.find(pin);
        return found == leader.end() || found->second == pin ? pin : leaderOf(found->second);
    };
    for (const ElementPtr& element : PCBElementsHolder::Instance().elementList()) {
        const auto* wire = element->as<Track>();
        if (!wire || !wire->connectedPin1 || !wire->connectedPin2)
            continue;
        const QString a = leaderOf(wire->connectedPin1->pinUuid());
        const QString b = leaderOf(wire->connectedPin2->pinUuid());
        leader[a] = leader[b] = std::min(a, b);
    }
    for (auto& [pin, net] : leader)
        net = leaderOf(pin);
    return leader;
}

/// How far two legs run along one another.
float overlapOf(MetricCoord a, MetricCoord b, MetricCoord c, MetricCoord d) {
    const auto along = [&](float MetricCoord::*across, float MetricCoord::*length) {
        constexpr float LEVEL = 0.001f;
        if (std::abs(a.*across - b.*across) > LEVEL || std::abs(c.*across - d.*across) > LEVEL ||
            std::abs(a.*across - c.*across) > LEVEL)
            return 0.0f;
        return std::max(0.0f, std::min(std::max(a.*length, b.*length), std::max(c.*length, d.*length)) -
                                  std::max(std::min(a.*length, b.*length), std::min(c.*length, d.*length)));
    };
    return along(&MetricCoord::y, &MetricCoord::x) + along(&MetricCoord::x, &MetricCoord::y);
}

std::vector<const Track*> wires() {
    std::vector<const Track*> found;
    for (const ElementPtr& element : PCBElementsHolder::Instance().elementList()) {
        if (const auto* wire = element->as<Track>(); wire && wire->connectedPin1 && wire->connectedPin2)
            found.push_back(wire);
    }
    return found;
}

/// Where the sheet's wires, or those of them that `isChecked`, cross the body of a part, the box of its drawing, or run
/// along its edge, and so read as a short across it. A wire may end on the edge.
QStringList wiresThroughBodies(const WireFilter& isChecked = {}) {
    constexpr float SAMPLE = 0.05f;
    QStringList crossed;
    for (const ElementPtr& element : PCBElementsHolder::Instance().elementList()) {
        const auto* wire = element->as<Track>();
        if (!wire || !wire->connectedPin1 || !wire->connectedPin2 || (isChecked && !isChecked(*wire)))
            continue;
        const CoordList& route = wire->schematicCoordList;
        for (const ElementPtr& part : parts()) {
            CoordList drawing;
            for (const SchematicRenderLine& line : part->schSymbol->schematicRenderLines)
                drawing.insert(drawing.end(),
                               {line.start.add(part->sheetPosition()), line.end.add(part->sheetPosition())});
            const ContainerRectangle body =
                ContainerRectangle::createContainerRectangleFromVertexArray(drawing).value().grow(SAMPLE / 2);
            bool isCrossed = false;
            for (size_t i = 1; i < route.size() && !isCrossed; ++i) {
                const float length = route[i - 1].calculateDistance(route[i]);
                for (float along = 0; along <= length && !isCrossed; along += SAMPLE) {
                    const MetricCoord point = route[i - 1].add(route[i].minus(route[i - 1]).multiply(along / length));
                    isCrossed = body.Contains(point) && point.calculateDistance(route.front()) > SAMPLE &&
                                point.calculateDistance(route.back()) > SAMPLE;
                }
            }
            if (isCrossed)
                crossed.append(QString("%1 through %2").arg(describe(route), part->uuid));
        }
    }
    return crossed;
}

/// Where the sheet's wires, or those of them that `isChecked`, run across or along the lead of a pin that they are not
/// joined to, or stop on the pin's line just in front of its end, and so seem to join it; or leave a pin of their own
/// along its lead rather than at its end. A wire whose own pin lies on
/// such a lead or in front of it, where a turn took it, cannot keep off.
QStringList leadsThatWiresMeet(const WireFilter& isChecked = {}) {
    QStringList met;
    for (const Track* wire : wires()) {
        if (isChecked && !isChecked(*wire))
            continue;
        const CoordList& route = wire->schematicCoordList;
        std::vector<std::pair<Lead, MetricCoord>> others;
        CoordList own;
        for (const ElementPtr& part : parts()) {
            for (const Pin& pin : part->schSymbol->pins) {
                const MetricCoord at = pin.getAbsolutePosition(*part);
                if (pin.uuid != wire->connectedPin1->pinUuid() && pin.uuid != wire->connectedPin2->pinUuid())
                    others.emplace_back(leadOf(pin, *part), at);
                else if (own.push_back(at); meetsLead(route, leadOf(pin, *part)))
                    met.append(QString("%1 along the lead of its own pin at %2").arg(describe(route), describe({at})));
            }
        }
        if (std::ranges::any_of(others, [&](const auto& other) {
                return std::ranges::any_of(own, [&](MetricCoord at) { return isOnOrInFront(at, other.first); });
            }))
            continue;
        for (const auto& [lead, at] : others) {
            if (meetsLead(route, lead))
                met.append(QString("%1 on the lead of %2").arg(describe(route), describe({at})));
            if (const auto bend = bendInFrontOf(route, lead))
                met.append(
                    QString("%1 stops at %2 in front of %3").arg(describe(route), describe({*bend}), describe({at})));
        }
    }
    return met;
}

/// Where a wire runs along one of another net, and so seems joined to it.
QStringList wiresAlongOtherNets() {
    const std::map<QString, QString> nets = wiredNets();
    const std::vector<const Track*> all = wires();
    QStringList along;
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            if (nets.at(all[i]->connectedPin1->pinUuid()) == nets.at(all[j]->connectedPin1->pinUuid()))
                continue;
            const CoordList& one = all[i]->schematicCoordList;
            const CoordList& other = all[j]->schematicCoordList;
            for (size_t a = 1; a < one.size(); ++a) {
                for (size_t b = 1; b < other.size(); ++b) {
                    if (overlapOf(one[a - 1], one[a], other[b - 1], other[b]) > 0.01f)
                        along.append(describe(one) + " along " + describe(other));
                }
            }
        }
    }
    return along;
}

/// Junctions where wires leave in fewer than three ways, so that no branch is seen there.
QStringList danglingJunctions() {
    QStringList dangling;
    for (const ElementPtr& element : PCBElementsHolder::Instance().elementList()) {
        const auto* junction = element->as<Junction>();
        if (!junction)
            continue;
        const MetricCoord at = junction->sheetPosition();
        const auto signOf = [](float length) { return length > 0.001f ? 1 : length < -0.001f ? -1 : 0; };
        std::set<std::pair<int, int>> ways;
        for (const Track* wire : wires()) {
            const CoordList& route = wire->schematicCoordList;
            for (size_t i = 1; i < route.size(); ++i) {
                if (route[i - 1].isEqual(route[i]) ||
                    SegmentGeometricHelper::getDistanceToSegment(at, route[i - 1], route[i]) > 0.001f)
                    continue;
                for (const MetricCoord end : {route[i - 1], route[i]}) {
                    if (!end.isEqual(at))
                        ways.emplace(signOf(end.x - at.x), signOf(end.y - at.y));
                }
            }
        }
        if (ways.size() < 3)
            dangling.append(describe({at}));
    }
    return dangling;
}

/// A whole millimetre on the symbol's lines that no wire comes near, where a press takes the part.
MetricCoord gripOf(const PCBElement& part) {
    for (const SchematicRenderLine& line : part.schSymbol->schematicRenderLines) {
        const MetricCoord start = line.start.add(part.sheetPosition());
        const MetricCoord end = line.end.add(part.sheetPosition());
        for (float along = 0; along <= 1; along += 0.1f) {
            const MetricCoord point = start.add(end.minus(start).multiply(along)).toRaster(1);
            const bool isOnLine = SegmentGeometricHelper::getDistanceToSegment(point, start, end) < 0.3f;
            if (isOnLine && std::ranges::none_of(wires(), [&](const Track* wire) {
                    return SegmentGeometricHelper::isNearPath(point, wire->schematicCoordList, 1.5f);
                }))
                return point;
        }
    }
    ADD_FAILURE() << "every line of " << part.uuid.toStdString() << " has a wire near it";
    return part.sheetPosition();
}

std::map<QString, CoordList> routes() {
    std::map<QString, CoordList> byUuid;
    for (const Track* wire : wires())
        byUuid.emplace(wire->uuid, wire->schematicCoordList);
    return byUuid;
}

/// The first pixel of the patch of ink that the pad lies in.
QString islandOf(const Picture& picture, const Pad& pad) {
    const auto pixelOf = [](float millimetres) { return int(millimetres * Picture::PIXELS_PER_MM); };
    std::vector open{std::pair(pixelOf(pad.position.x), pixelOf(pad.position.y))};
    std::set<std::pair<int, int>> reached;
    while (!open.empty()) {
        const auto [x, y] = open.back();
        open.pop_back();
        const MetricCoord centre = MetricCoord{float(x) + 0.5f, float(y) + 0.5f}.multiply(1 / Picture::PIXELS_PER_MM);
        if (picture.hasInkAt(centre) && reached.emplace(x, y).second)
            open.insert(open.end(), {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}});
    }
    return reached.empty() ? "bare" : QString("%1,%2").arg(reached.begin()->first).arg(reached.begin()->second);
}

class Blinker : public BoardScreenTest {
protected:
    void switchTo(const QString& editor, const char* scene) {
        ui().tap("editorSwitch > =" + editor);
        waitForScene(scene);
    }

    /// Ada, signed in by mouse, with the blinker drawn on the sheet of a new project, each wire by clicks on its
    /// points.
    void drawSheetOfANewProject(std::span<const CoordList> wires = WIRES) {
        configuration.inputMode = InputMode::Mouse;
        startServer();
        start();
        signInOnScreen(ui(), registerAccount("Ada"));
        createProjectOnScreen(ui(), PROJECT);
        openProjectOnScreen(ui(), PROJECT);
        switchTo("Schematic", PcbLevels::SCHEMATIC_EDITOR);
        drawSheet(wires);
    }

    /// Until the area is clear of the controls at the window's edges.
    void zoomOutTo(const ContainerRectangle& area) {
        for (int notch = 0; notch < 50 && !area.isInside(boardView().viewport().visibleArea().scale(0.7f)); ++notch)
            ui().wheel(at(boardView().viewport().center), -1);
    }

    void enter(const QString& field, const QString& text) {
        ui().fill(field, text);
        ui().key(Qt::Key_Return);
    }

    void drawSheet(std::span<const CoordList> wires) {
        zoomOutTo({-50, 50, -30, 30});
        for (const Part& part : PARTS) {
            ui().tap("bt_macro");
            ui().waitFor("macroDialog");
            ui().type(part.name);
            ui().tap("macro " + part.name + ' ' + part.package + " > useMacroButton");
            ui().waitUntilGone("macroDialog");
            for (const QChar key : part.keys)
                ui().key(Qt::Key(key.unicode()));
            ui().tap(at(part.onSheet));
            ui().key(Qt::Key_Escape);
        }
        ui().tap("bt_rubberwire");
        for (const MetricCoord point : wires | std::views::join)
            ui().tap(at(point));
        ui().tap("bt_select");
    }

    void giveValue(MetricCoord onSymbol, const QString& value, const QString& prefix) {
        ui().tap(at(onSymbol));
        ui().fill("input_value", value);
        ui().choose("unit_dropdown", OHM);
        ui().choose("prefix_dropdown", prefix + OHM);
        ui().tap("applyButton");
        ui().tap("bt_deselect");
    }

    /// As typed, with Enter.
    void typeValue(MetricCoord onSymbol, const QString& value) {
        ui().tap(at(onSymbol));
        enter("input_value", value);
        ui().tap("bt_deselect");
    }

    /// The footprints lie on one another at the origin, so a click takes whichever is hit first.
    void spreadFootprints() {
        zoomOutTo({MetricCoord{-6, -6}, BOARD_SIZE});
        const ElementList all = parts();
        for (ElementList waiting = all; !waiting.empty();) {
            ui().tap(at(padsOf(*waiting.front()).front()->position));
            const auto taken = std::ranges::find_if(
                waiting, [](const ElementPtr& part) { return padsOf(*part).front()->isSelected(); });
            ASSERT_NE(taken, waiting.end());
            const Part& plan = PARTS[std::ranges::find(all, *taken) - all.begin()];
            for (int turned = 0; turned < plan.clockwiseDegrees; turned += 45)
                ui().tap("bt_rotate");
            ui().tap("bt_snap");
            ui().drag(at(padsOf(**taken).front()->position), at(plan.firstPad.multiply(STEP)));
            ui().tap("bt_deselect");
            waiting.erase(taken);
        }
    }

    void chooseLayer(PCBLayer layer) {
        ui().tap("layers");
        ui().tap("layer" + QString::number(layer.number()));
        if (ui().isShown("layersMenu"))
            ui().tap("layers");
        ASSERT_EQ(LayerManager::Instance().SelectedLayer(), layer);
    }

    void drawTracks(const QString& width, const std::vector<CoordList>& tracks) {
        for (const CoordList& track : tracks) {
            ui().tap("bt_track");
            enter("width", width);
            for (const MetricCoord point : track)
                ui().tap(at(point.multiply(STEP)));
            ui().key(Qt::Key_Return);
        }
    }

    void drawBoard() {
        ui().tap("bt_board");
        enter("width", QString::number(BOARD_SIZE.x));
        enter("height", QString::number(BOARD_SIZE.y));
        ui().tap("bt_zoom");
        ui().tap("bt_fit");
        spreadFootprints();

        // The plated holes join the two sides.
        chooseLayer(PCBLayer::COPPER_BOTTOM_0);
        drawTracks("1", POWER_TRACKS);
        chooseLayer(PCBLayer::COPPER_TOP_0);
        drawTracks("0.5", SIGNAL_TRACKS);

        chooseLayer(PCBLayer::BOARD_OUTLINE);
        drawTracks("0.2", {{{0, 1}, {0, 23}, {1, 24}, {33, 24}, {34, 23}, {34, 1}, {33, 0}, {1, 0}, {0, 1}}});

        chooseLayer(PCBLayer::SILKSCREEN_TOP);
        ui().tap("bt_text");
        enter("size", "1.4");
        for (const auto& [words, place] : {std::pair("BLINKER", MetricCoord{7, 5}), {"+5V", {21, 22}}}) {
            enter("properties > text", words);
            ui().tap(at(place.multiply(STEP)));
        }
        ui().tap("bt_zoom");
    }

    /// The files of a new export, by the middle of their names.
    std::map<QString, QByteArray> exportGerber() {
        const QDir archives(configuration.dataDir + "/exported_zip");
        const QStringList before = archives.entryList(QDir::Files);
        ui().tap("export");
        ui().tap("bt_export_gbr");
        ui().tap("dialogAffirmative");
        EXPECT_TRUE(waitUntil([] { return ToastManager::Instance().lastText().startsWith("Upload OK"); }));
        QStringList added = archives.entryList(QDir::Files);
        for (const QString& old : before)
            added.removeAll(old);
        EXPECT_EQ(added.size(), 1);
        std::map<QString, QByteArray> files;
        for (ZipEntry& file : ZipUtility::extractAll(readFile(archives.filePath(added.value(0))))) {
            if (file.name.endsWith(".gbr"))
                files.emplace(file.name.section('.', -2, -2), std::move(file.content));
        }
        return files;
    }

    /// What gerbv makes of each file.
    static std::map<QString, Picture> picturesOf(const std::map<QString, QByteArray>& files) {
        std::map<QString, Picture> pictures;
        for (const auto& [name, content] : files)
            pictures.emplace(name, Picture::ofGerber(content, BOARD_SIZE));
        return pictures;
    }

    QStringList captions() {
        ui().grab();
        QStringList texts;
        for (const ElementPtr& part : parts())
            texts.append((ui().item<SheetView>("sheetView")->titleOf(*part) + ' ' + part->toDisplayString(u"##.#")));
        return texts;
    }

    void photograph(const QString& name, QSize size) {
        dismissToasts();
        ui().resize(size);
        if (ui().isShown("bt_fit")) {
            ui().tap("bt_fit");
        } else {
            ui().tap("settings");
            ui().tap("fitBoard");
        }
        ui().hover(ui().reach("statusBar"));
        ui().screenshot(name);
        ui().resize(WindowDriver::TABLET);
    }

    /// Pressed on its drawing and dragged.
    bool moveByGrip(const QString& uuid, MetricCoord step) {
        const auto part = [&] { return PCBElementsHolder::Instance().FindElementByUuid(uuid); };
        const MetricCoord grip = gripOf(*part());
        const MetricCoord before = part()->sheetPosition();
        ui().tap(at(grip));
        ui().drag(at(grip), at(grip.add(step)));
        return coincide(part()->sheetPosition(), before.add(step));
    }

    /// Each in turn, and back by undo. No move lays a wire anew along another net, over another pin or through a
    /// part, or leaves a junction dangling. A wire that the move does not lay anew stays as it is, so a moved pin
    /// may come to lie on it unless the drawing `keepsPinsClearOfOtherWires`.
    void moveEveryPartByOneAndTwoSteps(bool keepsPinsClearOfOtherWires) {
        const std::map<QString, CoordList> drawn = routes();
        const auto isRelaid = [&](const Track& wire) {
            const auto found = drawn.find(wire.uuid);
            return found == drawn.end() || found->second != wire.schematicCoordList;
        };
        for (size_t index = 0; index < std::size(PARTS); ++index) {
            for (const MetricCoord step :
                 CoordList{{1, 0}, {2, 0}, {-1, 0}, {-2, 0}, {0, 1}, {0, 2}, {0, -1}, {0, -2}}) {
                const std::string moved =
                    QString("%1 by %2, %3").arg(PARTS[index].title).arg(step.x).arg(step.y).toStdString();
                ASSERT_TRUE(moveByGrip(parts().at(index)->uuid, step)) << moved;
                EXPECT_THAT(wiresAlongOtherNets(), IsEmpty()) << moved;
                EXPECT_THAT(pinsThatWiresPassOver(keepsPinsClearOfOtherWires ? WireFilter() : isRelaid), IsEmpty())
                    << moved;
                EXPECT_THAT(wiresThroughBodies(isRelaid), IsEmpty()) << moved;
                EXPECT_THAT(danglingJunctions(), IsEmpty()) << moved;
                EXPECT_TRUE(replayEqualsBoard()) << moved;
                ui().tap("bt_undo");
                EXPECT_EQ(routes(), drawn) << moved;
                ui().tap("bt_deselect");
            }
        }
    }

    /// The wires that the sheet has laid anew since `drawn` lie along no other net, over no other pin nor within the
    /// clearance of one, and through no body, and the nets are as drawn.
    void expectWiresClearOfOtherNetsPinsAndBodies(const std::map<QString, CoordList>& drawn, const std::string& what) {
        const auto isRelaid = [&](const Track& wire) {
            const auto found = drawn.find(wire.uuid);
            return found == drawn.end() || found->second != wire.schematicCoordList;
        };
        EXPECT_THAT(netsBy(wiredNetOf), UnorderedElementsAreArray(NETS)) << what;
        EXPECT_THAT(wiresAlongOtherNets(), IsEmpty()) << what;
        EXPECT_THAT(pinsThatWiresPassOver(isRelaid, RouteObstacles::PIN_CLEARANCE), IsEmpty()) << what;
        EXPECT_THAT(wiresThroughBodies(isRelaid), IsEmpty()) << what;
        EXPECT_THAT(leadsThatWiresMeet(isRelaid), IsEmpty()) << what;
        EXPECT_THAT(danglingJunctions(), IsEmpty()) << what;
    }

    /// By keys on the large window and by the buttons under the selection on the small one, as each is at hand; then
    /// all of it undone and redone.
    void turnAndMirrorTheTimer(const QString& size) {
        const bool byButtons = size == "phone";
        const QString timer = parts().at(0)->uuid;
        const std::map<QString, CoordList> drawn = routes();
        ui().tap(at(gripOf(*PCBElementsHolder::Instance().FindElementByUuid(timer))));
        ASSERT_TRUE(parts().at(0)->isSelected());
        const std::pair<const char*, bool> steps[]{{"turned by 90", false},  {"turned by 180", false},
                                                   {"turned by 270", false}, {"turned back", false},
                                                   {"mirrored", true},       {"mirrored and turned by 90", false}};
        const auto pinsOfTimer = [&] {
            const ElementPtr part = PCBElementsHolder::Instance().FindElementByUuid(timer);
            CoordList pins;
            for (const Pin& pin : part->schSymbol->pins)
                pins.push_back(pin.getAbsolutePosition(*part));
            return pins;
        };
        for (const auto& [what, isMirror] : steps) {
            const CoordList before = pinsOfTimer();
            if (byButtons)
                ui().tap(isMirror ? "bt_mirror" : "bt_rotate");
            else
                ui().key(isMirror ? Qt::Key_M : Qt::Key_R);
            const std::string step = what + (" on the " + size).toStdString();
            ASSERT_NE(pinsOfTimer(), before) << step;
            expectWiresClearOfOtherNetsPinsAndBodies(drawn, step);
            EXPECT_TRUE(replayEqualsBoard()) << step;
            if (std::string_view(what) == "turned by 180" || std::string_view(what) == "mirrored")
                ui().screenshot(QString("blinker-timer-%1-%2").arg(what).replace(' ', '-').arg(size));
        }
        const std::map<QString, CoordList> turned = routes();
        for (size_t step = 0; step < std::size(steps); ++step)
            ui().tap("bt_undo");
        EXPECT_EQ(routes(), drawn) << "undone on the " << size.toStdString();
        for (size_t step = 0; step < std::size(steps); ++step)
            ui().tap("bt_redo");
        EXPECT_EQ(routes(), turned) << "redone on the " << size.toStdString();
        expectWiresClearOfOtherNetsPinsAndBodies(drawn, "redone on the " + size.toStdString());
        for (size_t step = 0; step < std::size(steps); ++step)
            ui().tap("bt_undo");
        ui().tap("bt_deselect");
    }

    const QString OHM = "\u2126";
};

TEST_F(Blinker, GoesFromThePartLibraryToTheFactorysFiles) {
    drawSheetOfANewProject();
    giveValue({-25, 12}, "4.7", "k");
    giveValue({-25, -4}, "68", "k");
    giveValue({25, 1}, "330", "");
    typeValue({-26, -20}, "10u");
    typeValue({18, -14}, "100 nF");
    photograph("blinker-schematic", WindowDriver::TABLET);
    photograph("blinker-schematic-phone", WindowDriver::PHONE);
    const QStringList expectedCaptions{"NE555 #1 ",    "J1 ",          "R1 4.7k" + OHM, "R2 68k" + OHM,
                                       "R3 330" + OHM, "C1 10\u00b5F", "C2 100nF",      "LED1 "};
    ASSERT_EQ(captions(), expectedCaptions);
    const auto firstWire = PCBElementsHolder::Instance().getWiresUnderCoordinate(WIRES[0][1]).at(0);
    EXPECT_THAT(firstWire->schematicCoordList, HasPoints({{-38, -2}, {-34, -2}, {-34, 20}, {-26, 20}}));
    EXPECT_THAT(netsBy(wiredNetOf), UnorderedElementsAreArray(NETS));
    EXPECT_THAT(pinsThatWiresPassOver(), IsEmpty());
    // The LED's wires follow it, keeping off the pins of the capacitor and of the resistor beside them.
    ui().tap(at({34, -12}));
    for (const MetricCoord place : CoordList{{22, -12}, {40, 2}}) {
        ui().drag(at({34, -12}), at(place));
        EXPECT_THAT(pinsThatWiresPassOver(), IsEmpty()) << "with the LED at " << place.x << ", " << place.y;
        ui().tap("bt_undo");
    }
    ui().tap("bt_deselect");

    switchTo("Layout", PcbLevels::LAYOUT_EDITOR_PG);
    ASSERT_NO_FATAL_FAILURE(drawBoard());
    photograph("blinker-layout", WindowDriver::TABLET);
    photograph("blinker-layout-phone", WindowDriver::PHONE);

    std::vector<CoordList> bothSides = POWER_TRACKS;
    bothSides.insert(bothSides.end(), SIGNAL_TRACKS.begin(), SIGNAL_TRACKS.end());
    ASSERT_THAT(netsRoutedBy(bothSides), UnorderedElementsAreArray(NETS)) << "the tracks are the circuit";

    const std::map<QString, QByteArray> files = exportGerber();
    EXPECT_EQ(readerComplaints(files).toStdString(), "");
    const std::map<QString, Picture> gerbv = picturesOf(files);
    const auto islandsIn = [&](const char* file) {
        return netsBy([&](const Pad& pad) { return islandOf(gerbv.at(file), pad); });
    };
    EXPECT_THAT(islandsIn("bottom_layer"), UnorderedElementsAreArray(netsRoutedBy(POWER_TRACKS)));
    EXPECT_THAT(islandsIn("top_layer"), UnorderedElementsAreArray(netsRoutedBy(SIGNAL_TRACKS)));
    for (const char* file : {"bottom_layer", "top_layer", "soldermask_bottom", "soldermask_top", "drills"})
        EXPECT_FALSE(islandsIn(file).join(' ').contains("bare")) << "every pad is in " << file;
    for (const char* file : {"soldermask_bottom", "soldermask_top", "drills"})
        EXPECT_THAT(islandsIn(file), testing::SizeIs(22)) << "each pad has its own in " << file;
    EXPECT_EQ(QString(files.at("drills")).count(QRegularExpression("^X.*Y", QRegularExpression::MultilineOption)), 22);
    const MetricCoord timersSide{18 * STEP - 2.55f, 10 * STEP};
    EXPECT_TRUE(gerbv.at("topsilkscreen").hasInkAt(timersSide));
    EXPECT_FALSE(gerbv.at("bottom_layer").hasInkAt(timersSide));

    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    const QString design = describeBoard();
    EXPECT_EQ(ClientProcess(server().address(), "Ada", SmartProjectManager::Instance().project()->uuid).board(),
              design);

    restart();
    openProjectOnScreen(ui(), PROJECT);
    EXPECT_EQ(describeBoard(), design);
    EXPECT_EQ(exportGerber(), files);
    switchTo("Schematic", PcbLevels::SCHEMATIC_EDITOR);
    EXPECT_EQ(captions(), expectedCaptions);
}

TEST_F(Blinker, LaysTheBendsOfWiresOfTwoClicksAroundThePartsAndOffOtherPinsWhereverAPartIsMoved) {
    drawSheetOfANewProject(TWO_CLICK_WIRES);
    EXPECT_THAT(netsBy(wiredNetOf), UnorderedElementsAreArray(NETS));
    EXPECT_THAT(wiresThroughBodies(), IsEmpty());
    // Not even so near that a pin's ring seems to join it, as DIS's wire once came to THR.
    EXPECT_THAT(pinsThatWiresPassOver({}, RouteObstacles::PIN_CLEARANCE), IsEmpty());
    EXPECT_THAT(wiresAlongOtherNets(), IsEmpty());
    EXPECT_TRUE(replayEqualsBoard());
    photograph("blinker-two-click-wires", WindowDriver::TABLET);
    photograph("blinker-two-click-wires-phone", WindowDriver::PHONE);
    ASSERT_NO_FATAL_FAILURE(moveEveryPartByOneAndTwoSteps(false));
}

TEST_F(Blinker, KeepsTheWiresOfTheTimerOutOfItsBodyAndOffOtherPinsAsItTurnsAndIsMirrored) {
    drawSheetOfANewProject(TWO_CLICK_WIRES);
    for (const auto& [size, name] : {std::pair(WindowDriver::TABLET, "tablet"), {WindowDriver::PHONE, "phone"}}) {
        ui().resize(size);
        zoomOutTo({-50, 50, -30, 30});
        ASSERT_NO_FATAL_FAILURE(turnAndMirrorTheTimer(name));
    }
}

TEST_F(Blinker, KeepsTheWiresOfATurnedCapacitorOrLedOffTheLeadsOfTheOtherNet) {
    drawSheetOfANewProject(TWO_CLICK_WIRES);
    zoomOutTo({-50, 50, -30, 30});
    const std::map<QString, CoordList> drawn = routes();
    // Turned half way, each takes its wires round to its other side, past the pin of the other net.
    for (const size_t index : {size_t(6), size_t(7)}) {
        const std::string what = PARTS[index].title.toStdString() + " turned by 180";
        ui().tap(at(gripOf(*parts().at(index))));
        ASSERT_TRUE(parts().at(index)->isSelected()) << what;
        ui().key(Qt::Key_R);
        ui().key(Qt::Key_R);
        expectWiresClearOfOtherNetsPinsAndBodies(drawn, what);
        ui().tap("bt_undo");
        ui().tap("bt_undo");
        EXPECT_EQ(routes(), drawn) << what << ", undone";
        ui().tap("bt_deselect");
    }
}

TEST_F(Blinker, KeepsEveryWireToItsOwnNetWhereverAPartIsMoved) {
    drawSheetOfANewProject();
    ASSERT_THAT(wiresAlongOtherNets(), IsEmpty());
    ASSERT_THAT(danglingJunctions(), IsEmpty());
    ASSERT_NO_FATAL_FAILURE(moveEveryPartByOneAndTwoSteps(true));

    // Another client lays the timer's wires as this one did.
    ASSERT_TRUE(moveByGrip(parts().at(0)->uuid, {0, -2}));
    ASSERT_TRUE(waitUntil([] { return PushableContainer::Instance().isEmpty(); }));
    EXPECT_EQ(ClientProcess(server().address(), "Ada", SmartProjectManager::Instance().project()->uuid).board(),
              describeBoard());
}

} // namespace
} // namespace lumetra::test
