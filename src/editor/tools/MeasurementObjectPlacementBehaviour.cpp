/*
 * Takes a start from one click and an end from the next, then commits the drawing as an element
 * like any other. Only its uuid is kept, by which the next measurement or leaving the tool finds
 * and deletes it.
 */
#include "editor/tools/MeasurementObjectPlacementBehaviour.h"

#include "base/PcbLog.h"
#include "editor/actions/DeleteAction.h"
#include "model/elements/MeasurementObject.h"
#include "model/store/PCBElementsHolder.h"

namespace lumetra {

MeasurementObjectPlacementBehaviour::MeasurementObjectPlacementBehaviour()
    : PlacementBehaviour(MeasurementObject::createFromPrototype(), "bt_ruler") {}

void MeasurementObjectPlacementBehaviour::Deactivate() {
    deleteMeasurement();
    PlacementBehaviour::Deactivate();
}

void MeasurementObjectPlacementBehaviour::MouseButtonDown(MetricCoord coord) {
    PcbLog::d("MeasurementObject", "click :" + coord.toString());
    if (!m_start) {
        deleteMeasurement();
        m_start = coord;
        return;
    }
    // Sets the end to the clicked point before the copy is taken, even if no move preceded the
    // click.
    MouseMove(coord);
    const ElementPtr measurement = copyOfPreview();
    m_measurementUuid = measurement->uuid;
    // Without a start, the next click begins a new measurement and moves no longer bring the
    // preview back.
    m_start.reset();
    hidePreview();
    commit(measurement);
}

void MeasurementObjectPlacementBehaviour::MouseMove(MetricCoord coord) {
    showCrossHair(coord);
    if (!m_start)
        return;
    auto& measurement = preview<MeasurementObject>();
    measurement.startCoord = measurement.arrowStartCoord = m_start;
    measurement.endCoord = measurement.arrowEndCoord = coord;
    showPreview();
}

void MeasurementObjectPlacementBehaviour::deleteMeasurement() {
    // The uuid is emptied as it is read, so the same measurement is not deleted twice.
    DeleteAction().ApplyForElement(
        PCBElementsHolder::Instance().FindElementByUuid(std::exchange(m_measurementUuid, {})));
}

} // namespace lumetra
