/*
 * Parses the body once into an optional envelope and passes that one result to a conversion for
 * each record type. There the text is read a second time straight into the record and compared
 * with what the envelope's tree gives, and the tree then goes through the client's converter. A
 * body that is no envelope still takes the straight path, which must refuse it as well. Last, an
 * envelope with finite data is serialized, parsed again and compared, with some tolerance for
 * doubles.
 */
#include "FuzzInput.h"
#include "protocol/BasePcbResponse.h"
#include "protocol/Downloadable.h"
#include "protocol/LoginObject.h"
#include "protocol/Macro.h"
#include "protocol/OnlineState.h"
#include "protocol/ProjectCollaborator.h"
#include "protocol/ProjectMeta.h"
#include "protocol/ReplyReader.h"
#include "protocol/SnippetRecord.h"
#include "protocol/SyncRecords.h"
#include "protocol/UserPreference.h"
#include "sync/Snippet.h"
#include "sync/net/RequestProcessor.h"
#include "sync/net/ResponseConverter.h"
#include "sync/net/endpoints/SnapedaRecords.h"

#include <cmath>

// The bytes as the body of a reply: the envelope is opened as the client opens it, and its data converted into each
// of the records that the endpoints expect, both from its tree and straight from the text, which must agree.

namespace lumetra {
namespace {

// Created at the first call and kept for the rest of the run, so the callbacks of every conversion
// share one living context object.
QObject& context() {
    static QObject object;
    return object;
}

/// Equal, but for the last digit of a double: the parser does not round every long number exactly.
bool alike(const json::value& left, const json::value& right) {
    // One double is enough to choose this branch, as the same number may be an integer on one side
    // and a double on the other. Two integers go on to the exact comparison at the end.
    if (left.is_double() || right.is_double()) {
        if (!left.is_number() || !right.is_number())
            return false;
        const double a = left.to_number<double>();
        const double b = right.to_number<double>();
        // The tolerance grows with the larger value: near 1000000 a difference of about 0.00000001
        // passes. Two zeros need the equals sign in the comparison. Infinity minus infinity is not
        // a number and would fail, so infinite data must be kept away from here.
        return std::abs(a - b) <= 1e-14 * std::max(std::abs(a), std::abs(b));
    }
    if (left.is_array() && right.is_array()) {
        const json::array& a = left.get_array();
        const json::array& b = right.get_array();
        return std::ranges::equal(a, b, alike);
    }
    if (left.is_object() && right.is_object()) {
        const json::object& a = left.get_object();
        const json::object& b = right.get_object();
        // Walks both objects in step, so the same members in another order do not count as alike.
        return a.size() == b.size() && std::ranges::equal(a, b, [](const auto& x, const auto& y) {
                   return x.key() == y.key() && alike(x.value(), y.value());
               });
    }
    // Reached by texts, booleans, nulls and pairs of integers, and by pairs of different kinds,
    // such as an array and an object, which are unequal.
    return left == right;
}

/// JSON has no form for an infinite double, which a number beyond the range of doubles reads as.
bool isFinite(const json::value& value) {
    // Integers cannot be infinite and pass at the end. Arrays and objects are searched to their
    // full depth, and empty ones pass.
    if (value.is_double())
        return std::isfinite(value.get_double());
    if (const json::array* array = value.if_array())
        return std::ranges::all_of(*array, isFinite);
    if (const json::object* object = value.if_object())
        return std::ranges::all_of(*object, [](const auto& member) { return isFinite(member.value()); });
    return true;
}

/// Reading the text straight into the record gives what converting the envelope's tree gives.
template <typename T>
void requireSameStraight(QByteArrayView body, const std::optional<BasePcbResponse>& response) {
    const std::optional<RecordReply<T>> reply = readReply<T>(body);
    // Both ways must agree on whether the body is an envelope at all. After the return below, both
    // optionals hold a value and may be dereferenced.
    LUMETRA_FUZZ_REQUIRE(reply.has_value() == response.has_value());
    if (!response)
        return;
    LUMETRA_FUZZ_REQUIRE(toJson(reply->error) == toJson(response->error));
    std::optional<T> data;
    // Null data counts as converted and leaves the optional empty, because the record is only
    // created once the null check has failed. After a failed read the record may be half filled,
    // so the contents are compared only when the conversion succeeded.
    const bool converts = response->data.is_null() || readJson(response->data, data.emplace());
    LUMETRA_FUZZ_REQUIRE(reply->dataConverts == converts);
    if (converts)
        LUMETRA_FUZZ_REQUIRE(toJson(reply->data) == toJson(data));
}

template <typename T>
void convert(QByteArrayView body, const std::optional<BasePcbResponse>& response,
             const std::function<void(const T&)>& received = {}) {
    requireSameStraight<T>(body, response);
    if (!response)
        return;
    // The success callback holds only a reference to the given function, so it must not be called
    // after this method has returned. The failure callback does nothing, since a body that fits
    // one record normally fails to convert into the others.
    const Callbacks<T> callbacks{&context(),
                                 [&received](T result) {
                                     if (received)
                                         received(result);
                                 },
                                 [](qint64, const QString&) {}};
    ResponseConverter::convertingFor(callbacks).succeed(response->data);
}

// A record type is covered only if it has a line here. Lists and optionals have lines of their
// own, because they accept other data than the single record does.
void convertToEveryRecord(QByteArrayView body, const std::optional<BasePcbResponse>& response) {
    convert<QString>(body, response);
    convert<std::optional<QString>>(body, response);
    convert<LoginObject>(body, response);
    convert<PcbUser>(body, response);
    convert<std::vector<AssociatedUserDto>>(body, response);
    convert<ProjectMeta>(body, response);
    convert<std::vector<ProjectMeta>>(body, response);
    convert<DeletionState>(body, response);
    convert<ProjectCollaborator>(body, response);
    convert<std::vector<ProjectCollaborator>>(body, response);
    convert<std::vector<OnlineState>>(body, response);
    convert<Macro>(body, response);
    convert<std::vector<Macro>>(body, response);
    convert<std::vector<MacroCategory>>(body, response);
    convert<DownloadableMeta>(body, response);
    convert<std::vector<Downloadable>>(body, response);
    convert<UserPreference>(body, response);
    convert<std::optional<UserPreference>>(body, response);
    convert<SyncInfoV2>(body, response);
    convert<SnippetPageInfo>(body, response);
    convert<UndoRedoResponseDto>(body, response);
    convert<SnapedaSearchResponse>(body, response);
    convert<SnapedaDownloadPartResponse>(body, response);
    // The one conversion whose result is used further: the snippet inside a record is itself text
    // from the reply, so it is taken apart too.
    convert<std::vector<SnippetRecord>>(body, response, [](const std::vector<SnippetRecord>& records) {
        for (const SnippetRecord& record : records)
            Snippet(record).partials();
    });
}

} // namespace
} // namespace lumetra

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace lumetra;
    const QByteArray body = FuzzInput::bytes(data, size).toByteArray();
    // Runs on the raw body before anything is parsed, so it also meets bytes that are no envelope.
    // The result is dropped, as only getting through matters.
    RequestProcessor::loggableText(body);
    std::optional<BasePcbResponse> response = BasePcbResponse::parse(body);
    convertToEveryRecord(body, response);
    if (!response)
        return 0;
    if (response->hasError())
        response->error->ToString();

    // What the server writes of an envelope reads back as the same envelope.
    if (!isFinite(response->data))
        return 0;
    const std::optional<BasePcbResponse> again = BasePcbResponse::parse(response->serialize());
    LUMETRA_FUZZ_REQUIRE(again);
    LUMETRA_FUZZ_REQUIRE(alike(again->data, response->data));
    // Presence is compared first, because the lines below dereference both errors.
    LUMETRA_FUZZ_REQUIRE(again->error.has_value() == response->error.has_value());
    if (response->error) {
        LUMETRA_FUZZ_REQUIRE(again->error->status == response->error->status);
        LUMETRA_FUZZ_REQUIRE(again->error->message == response->error->message);
    }
    return 0;
}
