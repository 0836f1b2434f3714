// The program behind a ClientProcess that edits with the real tools of both editors. Usage: gesture-client SERVER_URL
//
// Its own commands:
//   ["startGestures", SEED]   picks its gestures from then on with that seed
//   ["play", COUNT]           plays that many, and gives their names
//   ["edits", null]           {"made": uuids, "dropped": uuids}: every edit that this device has queued for the
//                             server, under its present uuid, and those that it gave up on
//   ["steps", null]           the seed and the gestures so far, with what the sync did among them, for a failure
//                             message
//   ["clock", null]           the milliseconds since 1970 by this process's clock
//   ["replay", null]          {"shown": board, "replayed": board}: the board as it stands, then as a replay of the
//                             history from nothing gives it, both within this one command
//   ["history", null]         [[uuid, stamp, text], ...]: the history that this device holds, in its order
//   ["errors", null]          ["TYPE: message", ...]: its project's errors
//   ["own", null]             [{"uuid": uuid, "states": {element uuid: state or null}}, ...]: each edit that it queued,
//                             with the state in which its gesture left each element that it created, changed or deleted
//   ["states", null]          {uuid: state}: every element on its board, group members and groups alike
//   ["placePart", [NAME, [X, Y]]]  places a part there, two pads with their outline and name on the board and a symbol
//                             on the sheet, with the layout editor's commands, and gives its uuid; the first pad's
//                             top copper lies off its centre
//   ["wire", [[X, Y], ...]]   draws a wire on the sheet along these points with the connection tool
//   ["split", [X, Y]]         splits the wire there with a tap of the connection tool
//   ["transform", {"part": uuid, "do": "move" | "rotate" | "mirror", "by": [X, Y] or degrees, "sheet": bool}]
//                             moves, turns or mirrors the part as the editor's command does, on the board or the sheet
//   ["restyle", {"element": uuid, "width": MM} or {"element": uuid, "layer": NUMBER}]
//                             changes a line's width or layer as the properties panel does
//   ["delete", uuid]          deletes the element, a part with its wires, as the editor's delete command does
//   ["undo", null], ["redo", null]
//   ["parts", null]           {uuid: [member uuids]}: every group on its board
//   ["faults", null]          ["...", ...]: what is broken on its sheet: a wire end that lies off the pin that it
//                             names, a wire that names a pin of a part that is not on the board, a part without members

#include "base/PcbEnumParser.h"
#include "editor/actions/ActionManager.h"
#include "editor/actions/DeleteAction.h"
#include "editor/actions/ModifyAction.h"
#include "editor/actions/MovementAction.h"
#include "editor/actions/TransformActions.h"
#include "editor/groups/GroupUtility.h"
#include "editor/undo/UndoRedoManager.h"
#include "model/elements/ElementGroup.h"
#include "model/elements/Text.h"
#include "model/elements/Track.h"
#include "model/json/ElementRegistry.h"
#include "model/json/PcbSerializer.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "schematic/SchematicServices.h"
#include "support/EditorDriver.h"
#include "support/Edits.h"
#include "support/GesturePlayer.h"
#include "support/HeadlessEditor.h"
#include "support/TwoPinPart.h"
#include "support/Wait.h"
#include "sync/ProjectDrawer.h"
#include "sync/PushableContainer.h"
#include "sync/SmartProjectManager.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <set>

using namespace lumetra;

namespace {

json::array uuidsOf(const SnippetList& snippets) {
    json::array uuids;
    for (const SnippetPtr& snippet : snippets)
        uuids.push_back(toJsonString(snippet->uuid));
    return uuids;
}

/// Every element of the list at any depth, groups included, by uuid.
void collectStates(const ElementList& elements, json::object& states) {
    for (const ElementPtr& element : elements) {
        states[element->uuid.toStdString()] = PcbSerializer::serialize(*element);
        if (const auto* group = element->as<ElementGroup>())
            collectStates(group->elements(), states);
    }
}

/// How the device's own edit left what it names, right after the edit was made. Group commands reach members that
/// they do not name, so they are left out.
json::object statesAfter(const Snippet& snippet) {
    json::object states;
    for (const SnippetPartial& partial : snippet.partials()) {
        if (isGroupRelatedType(partial.getActionType()) || partial.changesBoardSettings())
            continue;
        const ElementPtr element = PCBElementsHolder::Instance().FindElementByUuid(partial.uuid);
        states[partial.uuid.toStdString()] = element ? json::value(PcbSerializer::serialize(*element)) : nullptr;
    }
    return states;
}

MetricCoord pointOf(const json::value& pair) {
    return {pair.at(0).to_number<float>(), pair.at(1).to_number<float>()};
}

/// Switches to the editor of the sheet or to that of the board, unless that one runs already.
void useEditor(bool sheet) {
    SchematicEditorInputHandler& schematic = SchematicEditorInputHandler::Instance();
    if (sheet && ActionManager::Instance().lastStartedEditor != EditorType::SCHEMATIC_EDITOR) {
        InputHandler::Instance().stop();
        schematic.setInputMode(InputMode::Touch);
        schematic.start();
    } else if (!sheet && ActionManager::Instance().lastStartedEditor != EditorType::LAYOUT_EDITOR) {
        schematic.stop();
        InputHandler::Instance().start();
    }
}

void collectGroups(const ElementList& elements, json::object& groups) {
    for (const ElementPtr& element : elements) {
        const auto* group = element->as<ElementGroup>();
        if (!group)
            continue;
        json::array members;
        for (const ElementPtr& member : group->elements())
            members.push_back(toJsonString(member->uuid));
        groups[element->uuid.toStdString()] = std::move(members);
        collectGroups(group->elements(), groups);
    }
}

/// Whether the wire's end hangs on a junction. A junction that is left with a single wire goes, and the wire stays.
bool endsOnJunction(const json::object& wire, const char* end) {
    static const QString JUNCTION = toQString(ElementRegistry::classNameOf(ElementKind::Junction));
    const json::value* link = wire.if_contains(end);
    const json::value* connected =
        link && link->is_object() ? link->as_object().if_contains("_connectedElement") : nullptr;
    const json::value* type =
        connected && connected->is_object() ? connected->as_object().if_contains(PcbSerializer::TAG_REF_TYPE) : nullptr;
    return type && type->is_string() && toQString(type->as_string()) == JUNCTION;
}

void collectEmptyGroups(const ElementList& elements, json::array& faults) {
    for (const ElementPtr& element : elements) {
        if (const auto* group = element->as<ElementGroup>()) {
            if (group->elements().empty())
                faults.push_back(toJsonString("part " + group->uuid + " has no members"));
            collectEmptyGroups(group->elements(), faults);
        }
    }
}

/// Of the wires at the top level: one that the user has grouped with other elements follows no part.
void collectFaults(const ElementList& elements, json::array& faults) {
    const PCBElementsHolder& store = PCBElementsHolder::Instance();
    collectEmptyGroups(elements, faults);
    for (const ElementPtr& element : elements) {
        const auto* wire = element->as<Track>();
        if (!wire || wire->schematicCoordList.size() < 2)
            continue;
        for (const bool first : {true, false}) {
            const std::optional<PinSelectionHolder>& link = first ? wire->connectedPin1 : wire->connectedPin2;
            if (!link || link->pinUuid().isEmpty())
                continue;
            const MetricCoord end = first ? wire->schematicCoordList.front() : wire->schematicCoordList.back();
            const std::optional<MetricCoord> pin = link->getPinPosition();
            if (!store.findOwnerOfPin(link->pinUuid()) &&
                !endsOnJunction(PcbSerializer::serialize(*wire), first ? "connectedPin1" : "connectedPin2"))
                faults.push_back(toJsonString("wire " + wire->uuid + " names pin " + link->pinUuid() +
                                              ", which is not on the board"));
            else if (pin && pin->calculateDistance(end) > 1e-3f)
                faults.push_back(toJsonString(QString("wire %1 ends at (%2, %3), off its pin at (%4, %5)")
                                                  .arg(wire->uuid)
                                                  .arg(end.x)
                                                  .arg(end.y)
                                                  .arg(pin->x)
                                                  .arg(pin->y)));
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QGuiApplication application(argc, argv);
    test::HeadlessEditor client(InputMode::Touch, QGuiApplication::arguments().value(1));
    const SchematicServices schematic;
    std::optional<test::GesturePlayer> player;

    // The same object keeps its place when the queue renews its uuid.
    SnippetList made;
    std::vector<json::object> madeStates;
    SnippetList dropped;
    std::set<const Snippet*> seen;
    PushableContainer& queue = client.sync.pushQueue;
    // The states are taken once the gesture that queued the edit is over: an undo or a redo queues each of its edits
    // while the rest of its step is still to come, and a drag holds its elements apart until the finger lifts.
    std::vector<size_t> unrecorded;
    const auto recordStates = [&] {
        for (const size_t index : std::exchange(unrecorded, {}))
            madeStates[index] = statesAfter(*made[index]);
    };
    QObject::connect(&queue, &PushableContainer::changed, [&] {
        for (const PushableSnippet& entry : queue.pool()) {
            if (seen.insert(entry.snippet.get()).second) {
                made.push_back(entry.snippet);
                madeStates.emplace_back();
                unrecorded.push_back(made.size() - 1);
            }
        }
    });
    QObject::connect(&queue, &PushableContainer::dropped,
                     [&](const SnippetPtr& snippet) { dropped.push_back(snippet); });

    // Where a board differs from its replay, what the sync did between the gestures tells which road led there.
    const auto note = [&](const QString& event) {
        if (player)
            player->note(event);
    };
    QObject::connect(&client.sync.projects, &SmartProjectManager::syncFinished, [&] {
        note(QString("synced, %1 in history").arg(client.sync.projects.container().snippets().size()));
    });
    QObject::connect(&client.sync.drawer, &ProjectDrawer::replayAboutToStart, [&] { note("drawn"); });
    QObject::connect(&client.model.store, &PCBElementsHolder::elementsCleared, [&] { note("from nothing"); });
    QObject::connect(&queue, &PushableContainer::pushed, [&] { note("pushed"); });
    QObject::connect(&queue, &PushableContainer::dropped, [&] { note("dropped"); });
    QObject::connect(&queue, &PushableContainer::uuidTaken, [&] { note("uuid renewed"); });

    // Now and then the network has its turn while a finger is down: a reply arrives, or a heartbeat starts a download.
    QRandomGenerator pauses;
    test::InputDriver::setMeanwhile([&] {
        if (pauses.bounded(5) > 0)
            return;
        note("mid-gesture");
        if (pauses.bounded(2) == 0)
            client.sync.network.watcher().checkConnectivity();
        test::runEventsFor(std::chrono::milliseconds(pauses.bounded(30)));
    });

    const auto startGestures = [&](const json::value& seed) {
        player.emplace(seed.to_number<quint32>());
        pauses.seed(seed.to_number<quint32>());
        test::addLayoutGestures(*player);
        test::addSchematicGestures(*player);
        return json::value();
    };
    const auto play = [&](const json::value& count) {
        if (!player)
            throw std::runtime_error("startGestures comes first");
        json::array names;
        for (int i = count.to_number<int>(); i > 0; --i) {
            names.push_back(toJsonString(player->playOne()));
            recordStates();
        }
        return json::value(names);
    };
    const auto edits = [&](const json::value&) {
        return json::value(json::object{{"made", uuidsOf(made)}, {"dropped", uuidsOf(dropped)}});
    };
    const auto steps = [&](const json::value&) { return toJsonString(player ? player->steps() : QString()); };
    const auto clock = [](const json::value&) { return json::value(QDateTime::currentMSecsSinceEpoch()); };
    // Replies are handled between two commands, and a collaborator's edit that arrived between taking the board and
    // replaying would make the two differ with nothing wrong.
    const auto replay = [&](const json::value&) {
        const QString shown = test::describeBoard();
        client.sync.drawer.rebuild();
        return json::value(
            json::object{{"shown", toJsonString(shown)}, {"replayed", toJsonString(test::describeBoard())}});
    };
    const auto history = [&](const json::value&) {
        json::array records;
        for (const SnippetPtr& snippet : client.sync.projects.container().snippets())
            records.push_back(
                json::array{toJsonString(snippet->uuid), snippet->createdMillis, toJsonString(snippet->snippet)});
        return json::value(records);
    };
    const auto errors = [&](const json::value&) {
        json::array texts;
        for (const ProjectError& error : client.sync.projects.errors())
            texts.push_back(toJsonString(PcbEnumParser::nameOf(error.type) + ": " + error.internalMessage));
        return json::value(texts);
    };
    const auto own = [&](const json::value&) {
        recordStates();
        json::array edits;
        for (size_t index = 0; index < made.size(); ++index)
            edits.push_back(json::object{{"uuid", toJsonString(made[index]->uuid)}, {"states", madeStates[index]}});
        return json::value(edits);
    };
    const auto states = [](const json::value&) {
        json::object all;
        collectStates(PCBElementsHolder::Instance().elementList(), all);
        return json::value(all);
    };
    const auto placePart = [](const json::value& nameAndPlace) {
        useEditor(false);
        const QString name = toQString(nameAndPlace.at(0).as_string());
        const MetricCoord at = pointOf(nameAndPlace.at(1));
        const std::shared_ptr<ElementGroup> part = test::twoPinPart(name, at);
        for (const ElementPtr& member : part->elements()) {
            if (auto* pad = member->as<Pad>())
                pad->position = pad->position.add(at);
        }
        // As on some footprints, one pad's copper lies off its centre and is turned against it.
        Pad& first = *part->elements().front()->as<Pad>();
        first.shape1.offset = {0.5f, 0.25f};
        first.shape1.rotationOffset = 30;
        CoordList outline{{-7, -2}, {7, -2}, {7, 2}, {-7, 2}, {-7, -2}};
        for (MetricCoord& point : outline)
            point = point.add(at);
        part->addElement(std::make_shared<Track>(std::move(outline), 0.2f, PCBLayer::SILKSCREEN_TOP));
        part->addElement(std::make_shared<Text>(at.add({-2, 3}), 0, 1.5f, name, false, PCBLayer::SILKSCREEN_TOP));
        return toJsonString(GroupUtility::createGroupElementsInLegalWayAndGroupThem(part)->uuid);
    };
    const auto wire = [](const json::value& points) {
        useEditor(true);
        SchematicEditorInputHandler& sheet = SchematicEditorInputHandler::Instance();
        sheet.chooseTool(SchematicEditorMode::Schematic_Connection);
        CoordList path;
        for (const json::value& point : points.as_array())
            path.push_back(pointOf(point));
        test::InputDriver(sheet).drag(path);
        sheet.chooseTool(SchematicEditorMode::Schematic_Selection);
        return json::value();
    };
    const auto split = [](const json::value& point) {
        useEditor(true);
        SchematicEditorInputHandler& sheet = SchematicEditorInputHandler::Instance();
        sheet.chooseTool(SchematicEditorMode::Schematic_Connection);
        test::InputDriver(sheet).tap(pointOf(point));
        sheet.chooseTool(SchematicEditorMode::Schematic_Selection);
        return json::value();
    };
    const auto transform = [](const json::value& order) {
        const bool sheet = order.at("sheet").as_bool();
        useEditor(sheet);
        const ElementPtr part =
            PCBElementsHolder::Instance().FindElementByUuid(toQString(order.at("part").as_string()));
        if (!part)
            throw std::runtime_error("no such part");
        const MetricCoord centre = sheet ? part->sheetPosition() : part->containerRectangle()->CenterCoord();
        const std::string_view what = order.at("do").as_string();
        const json::value& by = order.at("by");
        if (what == "move")
            MovementAction().ApplyForElementList({part}, pointOf(by));
        else if (what == "rotate")
            RotateAction().ApplyForElementList({part}, centre, by.to_number<float>());
        else if (what == "mirror")
            MirrorHorizontalAction().ApplyForElementList({part}, centre);
        else
            throw std::runtime_error("no such transformation");
        return json::value();
    };
    const auto restyle = [](const json::value& order) {
        useEditor(false);
        const ElementPtr line = elementCast<LineBasedObject>(
            PCBElementsHolder::Instance().FindElementByUuid(toQString(order.at("element").as_string())));
        if (!line)
            throw std::runtime_error("no such line");
        const json::object& style = order.as_object();
        ModifyAction::change({line}, [&](PCBElement& changed) {
            if (const json::value* width = style.if_contains("width"))
                changed.as<LineBasedObject>()->width = width->to_number<float>();
            if (const json::value* layer = style.if_contains("layer"))
                changed.setLayer(PCBLayer::GetByNumber(layer->to_number<int>()).value());
        });
        return json::value();
    };
    const auto remove = [](const json::value& uuid) {
        useEditor(false);
        const ElementPtr element = PCBElementsHolder::Instance().FindElementByUuid(toQString(uuid.as_string()));
        if (!element)
            throw std::runtime_error("no such element");
        DeleteAction().ApplyForElementList({element});
        return json::value();
    };
    const auto undo = [](const json::value&) { return json::value(bool(UndoRedoManager::undo())); };
    const auto redo = [](const json::value&) { return json::value(bool(UndoRedoManager::redo())); };
    const auto parts = [](const json::value&) {
        json::object groups;
        collectGroups(PCBElementsHolder::Instance().elementList(), groups);
        return json::value(groups);
    };
    const auto faults = [](const json::value&) {
        json::array found;
        collectFaults(PCBElementsHolder::Instance().elementList(), found);
        return json::value(found);
    };
    return client.serve({{"startGestures", startGestures},
                         {"faults", faults},
                         {"placePart", placePart},
                         {"wire", wire},
                         {"split", split},
                         {"transform", transform},
                         {"restyle", restyle},
                         {"delete", remove},
                         {"undo", undo},
                         {"redo", redo},
                         {"parts", parts},
                         {"history", history},
                         {"errors", errors},
                         {"own", own},
                         {"states", states},
                         {"play", play},
                         {"edits", edits},
                         {"steps", steps},
                         {"clock", clock},
                         {"replay", replay}});
}
