#pragma once

#include "sync/net/endpoints/SnapedaRecords.h"

#include <functional>

class QObject;

/// The outside parts-search service. A callback runs once, unless `context` is gone, with a result and code 0 or with
/// an empty result and another code.
namespace lumetra::SnapedaRepository {

inline constexpr int SUCCESS = 0;
/// The code of every failure that has none of its own, such as an HTTP status.
inline constexpr int FAILED = 999;

template <typename Result>
using OnResult = std::function<void(const Result& result, int errorCode)>;

/// The first page of matches.
void search(QObject* context, const QString& query, const OnResult<std::vector<SpdObject>>& onResult);
/// The text of the part's library file.
void downloadOne(QObject* context, const QString& partNumber, const QString& manufacturer,
                 const OnResult<QString>& onResult);

} // namespace lumetra::SnapedaRepository
