#include "protocol/BasePcbResponse.h"

#include "base/TextFormat.h"
#include "protocol/RecordJson.h"

#include <QStringList>

namespace lumetra {

QString BasePcbError::ToString() const {
    QStringList extras;
    for (const PcbErrorExtra& extra : extraList)
        extras << formatText("FieldName: {0}, FieldValue: {1}", extra.fieldName, extra.fieldValue);
    return formatText("Status: {0}, Message: {1}, ExtraList: {2}", status, message, extras.join("; "));
}

std::optional<BasePcbResponse> BasePcbResponse::parse(QByteArrayView text) {
    // Replies are turned into records at once.
    std::optional<json::value> root = JsonUtil::parse(text, JsonUtil::scratchStorage());
    json::object* object = root ? root->if_object() : nullptr;
    if (!object)
        return std::nullopt;

    json::value* data = object->if_contains("data");
    BasePcbResponse response{data ? std::move(*data) : json::value(), std::nullopt};
    if (const json::value* error = object->if_contains("error"); error && !readJson(*error, response.error))
        return std::nullopt;
    return response;
}

QByteArray BasePcbResponse::serialize() const {
    // Joined as text, so that a large list is not copied into another tree first.
    QByteArrayList members;
    if (!data.is_null())
        members << "\"data\":" + JsonUtil::serialize(data);
    if (error)
        members << "\"error\":" + JsonUtil::serialize(toJson(*error));
    return '{' + members.join(',') + '}';
}

} // namespace lumetra
