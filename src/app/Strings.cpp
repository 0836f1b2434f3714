/*
 * Looks up string resources for QML, converting script arguments into the types the formatter
 * takes.
 */
#include "app/Strings.h"

#include "base/PcbResourceManager.h"

#include <QJSValue>

namespace lumetra {

QString Strings::get(const QString& id) const {
    return PcbResourceManager::Instance().getStringResource(id);
}

QString Strings::get(const QString& id, const QVariant& arguments) const {
    // An array can arrive wrapped in a QJSValue and has to be unwrapped before the list test. A
    // lone value becomes a list of one, so 3 and [3] format alike.
    const QVariant plain =
        arguments.metaType() == QMetaType::fromType<QJSValue>() ? arguments.value<QJSValue>().toVariant() : arguments;
    const QVariantList values = plain.typeId() == QMetaType::QVariantList ? plain.toList() : QVariantList{plain};

    std::vector<FormatArgument> formatArguments;
    for (const QVariant& value : values) {
        if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Int)
            formatArguments.emplace_back(value.toDouble());
        else
            formatArguments.emplace_back(value.toString());
    }
    return PcbResourceManager::Instance().getStringResource(id, formatArguments);
}

} // namespace lumetra
