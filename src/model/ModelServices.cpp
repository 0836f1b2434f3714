/*
 * Connects signals of the layer manager and the editor settings to the store's notify methods, so
 * one object hears of both.
 */
#include "model/ModelServices.h"

namespace lumetra {

ModelServices::ModelServices() {
    QObject::connect(&layers, &LayerManager::selectedLayerChanged, &store, &PCBElementsHolder::notifyLayerChanged);
    QObject::connect(&layers, &LayerManager::flagsChanged, &store, &PCBElementsHolder::notifyRender);
    QObject::connect(&settings, &PcbEditorSettings::changed, &store, &PCBElementsHolder::notifyRender);
}

} // namespace lumetra
