/*
 * Ties the schematic tools and the camera to the life of the scene. Starting runs the base class
 * first, then the input handler, and frames the sheet if the project is not the one framed last;
 * destruction stops the handler. Framing gathers points of wires, pins and symbol lines from the
 * shared store and fits the camera to one rectangle around them.
 */
#include "schematic/SchematicEditor.h"

#include "app/PcbApplication.h"
#include "base/PcbLog.h"
#include "editor/camera/CameraController.h"
#include "model/elements/Track.h"
#include "model/store/PCBElementsHolder.h"
#include "schematic/SchematicEditorInputHandler.h"
#include "sync/SmartProjectManager.h"

namespace lumetra {
namespace {

constexpr auto LOGTAG = "SchematicEditor";
/// A few parts do not fill the window, but leave room for more.
constexpr float SMALLEST_VIEW_MM = 50;
/// Room for the names beside the outermost parts.
constexpr float MARGIN_MM = 6;

CoordList outlineOfSheet() {
    CoordList points;
    for (const ElementPtr& element : PCBElementsHolder::Instance().elementList()) {
        if (const auto* wire = element->as<Track>())
            std::ranges::copy(wire->schematicCoordList, std::back_inserter(points));
        if (!element->schSymbol)
            continue;
        // Symbol lines are relative to the part, so its sheet position is added to both ends; pins
        // work out their own absolute position.
        const MetricCoord origin = element->sheetPosition();
        for (const Pin& pin : element->schSymbol->pins)
            points.push_back(pin.getAbsolutePosition(*element));
        for (const SchematicRenderLine& line : element->schSymbol->schematicRenderLines)
            points.insert(points.end(), {line.start.add(origin), line.end.add(origin)});
    }
    return points;
}

} // namespace

SchematicEditor::SchematicEditor(QObject* parent) : BaseBehaviourWithNetworkListener("SchematicEditor", parent) {}

SchematicEditor::~SchematicEditor() {
    // The handler outlives the scene. Left running, it would keep its tool, and `placePart` would
    // still choose the sheet.
    SchematicEditorInputHandler::Instance().stop();
}

void SchematicEditor::Start() {
    BaseBehaviourWithNetworkListener::Start();
    if (PcbApplication::Instance().NavigationHistory().size() <= 1) {
        PcbLog::d(LOGTAG, "********* SCHEMATIC EDITOR STARTED IN DEV MODE AS ALONE INSTANCE - Most errors are "
                          "expected ! *********");
    }

    SchematicEditorInputHandler::Instance().start();
    const ProjectMeta* project = SmartProjectManager::Instance().project();
    const QString uuid = project ? project->uuid : QString();
    // The exchange stores the new uuid and compares the old one. At first `framedProject` holds
    // nothing, which differs even from an empty uuid, so the sheet is framed; a return to the same
    // project keeps the view.
    if (std::exchange(SchematicEditorSettings::Instance().framedProject, uuid) != uuid)
        showWholeSheet();
}

void SchematicEditor::showWholeSheet() const {
    const ContainerRectangle sheet =
        ContainerRectangle::createContainerRectangleFromVertexArray(outlineOfSheet()).value_or(ContainerRectangle());
    CameraController::Instance().fit(
        sheet.grow(MARGIN_MM).combineWith(ContainerRectangle(sheet.CenterCoord(), SMALLEST_VIEW_MM)));
}

} // namespace lumetra
