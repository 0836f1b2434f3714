/*
 * Builds a small design in the model services and turns it into Gerber, Excellon and SVG output
 * for the export tests. A test adds elements through add or addPad and then asks for the file it
 * wants to examine. Each file is written anew from the store, the board and m_config, so changes
 * made between two calls show up in the second.
 */
#pragma once

#include "export/excellon/ExcellonProcessor.h"
#include "export/gerber/GerberProcessor.h"
#include "export/svg/SVGGenerator.h"
#include "model/ModelServices.h"
#include "model/elements/Board.h"
#include "model/elements/Pad.h"
#include "model/elements/SMDPad.h"
#include "support/Coords.h"
#include "support/Picture.h"

namespace lumetra::test {

inline constexpr PCBLayer TOP = PCBLayer::COPPER_TOP_0;
inline constexpr PCBLayer BOTTOM = PCBLayer::COPPER_BOTTOM_0;

/// An empty design, and its files as the writers make them.
class ExportFixture : public testing::Test, protected ModelServices {
protected:
    ExportFixture() { setTitle("demo"); }

    void setTitle(const QString& title) {
        // Replaces the settings as a whole, so anything else a test has changed in gerberSettings
        // is lost.
        m_config.gerberSettings =
            GerberSettingsBuilder().setTitle(title).setFormat(CoordinateConfig::WRITTEN_FORMAT).build();
    }

    template <typename Element, typename... Arguments>
    Element& add(Arguments... arguments) {
        // The store shares ownership, so the returned reference is good for as long as the element
        // stays in the store.
        const auto element = std::make_shared<Element>(arguments...);
        store.AddElement(element);
        return *element;
    }

    Pad& addPad(MetricCoord position, float drill, const PositionableBasicShape& shape, float rotation = 0) {
        // One shape fills all three shape arguments, and the pad takes its layer from it.
        return add<Pad>(position, rotation, false, shape.layer, Hole(drill), shape, shape, shape);
    }

    LayerElements elementsOn(const LayerList& layers) const {
        return {store.elementList(), layers, {store.board().complexityLevelId}};
    }

    QByteArray layerFile(PCBLayer layer) const {
        // The copper writer needs a drill processor to report to; here its contents are dropped.
        ExcellonProcessor drills(m_config.gerberSettings, store.board());
        return GerberProcessor::getCopperLayer(elementsOn({layer}), store.board(), layer, m_config, drills);
    }

    QByteArray drillFile(const LayerList& exportedLayers) const {
        // The drill file is a by-product of writing copper. The copper layers are written only to
        // fill this one processor, and their own output is discarded.
        ExcellonProcessor drills(m_config.gerberSettings, store.board());
        const LayerElements elements = elementsOn(exportedLayers);
        for (const PCBLayer layer : exportedLayers)
            GerberProcessor::getCopperLayer(elements, store.board(), layer, m_config, drills);
        return drills.getProcessedExcellonII();
    }

    QByteArray maskFile(PCBLayer layer) const {
        return GerberProcessor::getSolderMask(elementsOn({layer}), store.board(), layer, m_config);
    }

    QByteArray pasteFile(PCBLayer layer) const {
        return GerberProcessor::getSmdMask(elementsOn({layer}), store.board(), layer, m_config);
    }

    QString svg(const ExporterConfig& config) const {
        return SVGGenerator(store.elementList(), store.board()).generate(config);
    }

    Picture gerbv(const QByteArray& file) const {
        return Picture::ofGerber(file, {store.board().width, store.board().height});
    }

    // The gerberSettings are missing here because the constructor fills them through setTitle.
    GerberExporterConfigPackage m_config{.smdMaskConfig = {0.3f}, .solderMaskConfig = {0.3f, 0.3f}};
};

} // namespace lumetra::test
