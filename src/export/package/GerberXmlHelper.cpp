/*
 * Writes the info.xml of an export: the project's record, then the layers of its level split into
 * exported and not exported. The stream writer fills a string, which becomes UTF-8 bytes only at
 * the end, as the declaration in its first line promises.
 */
#include "export/package/GerberXmlHelper.h"

#include <QXmlStreamWriter>

namespace lumetra::GerberXmlHelper {

QByteArray generateXml(const ProjectMeta& project, ComplexityLevel level, const LayerList& exportedLayers) {
    // Into a string, because on a device the writer gives up at a character that XML cannot hold.
    QString text = R"(<?xml version="1.0" encoding="UTF-8"?>)";
    QXmlStreamWriter xml(&text);
    xml.setAutoFormatting(true);
    const auto writeLayers = [&](const QString& tag, bool exported) {
        xml.writeStartElement(tag);
        for (const PCBLayer layer : level.layers()) {
            // Each layer of the level lands in exactly one of the two lists. A layer exported from
            // outside the level would appear in neither.
            if ((std::ranges::count(exportedLayers, layer) > 0) == exported)
                xml.writeTextElement("layer_id", QString::number(layer.number()));
        }
        xml.writeEndElement();
    };

    xml.writeStartElement("project");
    xml.writeTextElement("project_title", project.name);
    xml.writeTextElement("description", project.description);
    xml.writeTextElement("created", project.created);
    xml.writeTextElement("last_modified", project.lastModified);
    xml.writeTextElement("uuid", project.uuid);
    writeLayers("included_layers_id", true);
    writeLayers("excluded_layers_id", false);
    xml.writeTextElement("project_complexity_level", QString::number(level.id));
    // This also closes the project element, which is still open here.
    xml.writeEndDocument();
    return text.toUtf8();
}

} // namespace lumetra::GerberXmlHelper
