#pragma once

#include "base/Json.h"
#include "protocol/PcbErrorConstants.h"

#include <boost/describe.hpp>

#include <optional>
#include <vector>

namespace lumetra {

struct PcbErrorExtra {
    QString fieldName;
    QString fieldValue;
};
BOOST_DESCRIBE_STRUCT(PcbErrorExtra, (), (fieldName, fieldValue))

struct BasePcbError {
    /// A code of `PcbErrorConstants`; 0 is no error.
    int status = 0;
    QString message;
    std::vector<PcbErrorExtra> extraList;

    QString ToString() const;
};
BOOST_DESCRIBE_STRUCT(BasePcbError, (), (status, message, extraList))

/// The envelope of nearly every reply. `toJson` and `fromJson` (protocol/RecordJson.h) convert its data.
struct BasePcbResponse {
    /// Null when there is none.
    json::value data;
    std::optional<BasePcbError> error;

    static BasePcbResponse success(json::value data = {}) { return {std::move(data), std::nullopt}; }
    static BasePcbResponse failure(const ServerError& error) { return {{}, BasePcbError{error.code, error.message}}; }

    /// Nothing for a text that is no envelope.
    static std::optional<BasePcbResponse> parse(QByteArrayView text);
    QByteArray serialize() const;

    bool hasError() const { return error && error->status != 0; }
};

} // namespace lumetra
