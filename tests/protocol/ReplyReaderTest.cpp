/*
 * Compares two ways of reading a server reply: readReply, which goes straight to records, and
 * BasePcbResponse::parse followed by readJson, which goes through a JSON tree. Both results are
 * turned into one line of text by describe(), and these lines must be equal for a long list of
 * good, odd and broken bodies. The tree serves as the reference, so the bodies carry no expected
 * results of their own. A second test looks at the records themselves and at the sharing of
 * repeated texts.
 */
#include "protocol/ReplyReader.h"

#include "protocol/BasePcbResponse.h"
#include "protocol/ProjectMeta.h"
#include "protocol/SnippetRecord.h"
#include "protocol/SyncRecords.h"
#include "support/Printers.h"

namespace lumetra::test {

namespace {

// Puts the outcome into one text, so that a failed comparison shows where the two ways part. The
// data is left out when it does not convert, since a record may then be partly filled and the two
// ways need not agree on how far they came.
template <typename T>
std::string describe(bool isEnvelope, const std::optional<BasePcbError>& error, bool converts,
                     const std::optional<T>& data) {
    if (!isEnvelope)
        return "no envelope";
    std::string text = "error " + json::serialize(toJson(error)) + (converts ? " converts" : " does not convert");
    if (converts)
        text += " data " + json::serialize(toJson(data));
    return text;
}

/// What the tree of the reply gives, which the reader must give as well.
template <typename T>
std::string readWithTree(const QByteArray& body) {
    const std::optional<BasePcbResponse> response = BasePcbResponse::parse(body);
    if (!response)
        return describe<T>(false, std::nullopt, false, std::nullopt);
    std::optional<T> data;
    // Null data counts as converted and leaves the optional empty, because emplace() runs only
    // when the first condition is false. Otherwise the value is created first and then filled in
    // place.
    const bool converts = response->data.is_null() || readJson(response->data, data.emplace());
    return describe(true, response->error, converts, data);
}

// Must pass the same four facts to describe() as readWithTree does, or the comparison would mean
// nothing.
template <typename T>
std::string readStraight(const QByteArray& body) {
    const std::optional<RecordReply<T>> reply = readReply<T>(body);
    return reply ? describe(true, reply->error, reply->dataConverts, reply->data)
                 : describe<T>(false, std::nullopt, false, std::nullopt);
}

/// A snippet's own text, long enough and with enough escapes that the parser hands it over in parts.
QByteArray longSnippetText() {
    // The text stands inside a JSON string, so its quotes are escaped once, and the quotes within
    // the names twice over. Each of the 300 entries ends in a comma, and the final null closes the
    // list properly.
    QByteArray text = R"({\"objects\":[)";
    for (int i = 0; i < 300; ++i)
        text += R"({\"uuid\":\"p)" + QByteArray::number(i) + R"(\",\"after_state\":{\"name\":\"Ω \\\"q\\\"\"}},)";
    return text + R"(null]})";
}

// The brackets stand under an unknown key, so they have to be skipped, not converted. The outer
// object, the list and its element add three levels: a depth of 30 nests 33 deep. Both ways must
// agree on which depths they accept.
QByteArray nested(int depth) {
    return R"({"data": [{"other": )" + QByteArray(depth, '[') + QByteArray(depth, ']') + "}]}";
}

} // namespace

TEST(ReplyReader, ReadsEveryReplyAsItsTreeDoes) {
    const QByteArray author = R"("user": {"id": 3, "uuid": "u-1", "name": "Ada", "email": "ada@example.org"})";
    // To add a case, add its body alone. The test claims only that both ways agree, not that a
    // body is accepted or refused.
    const QByteArray bodies[]{
        // Pages as the server writes them.
        R"({"data": [{"snippet": ")" + longSnippetText() +
            R"(", "created": "2026-01-02 03:04:05.678", )"
            R"("createdMillis": 1767323045678, "uuid": "s-1", "head": false, "undoPair": {"uuid": "s-0"}, )" +
            author + R"(}, {"snippet": "", "uuid": "s-2", "head": true, "pushState": 1, )" + author + "}]}",
        R"({"data": []})",
        R"( {"data": [null, {}]} )"
        "\n",
        // Repeated keys: the last counts alone, also where the first did not convert.
        R"({"data": [{"uuid": "a", "uuid": "b"}]})",
        R"({"data": [{"head": 1, "head": true}]})",
        R"({"data": [{"head": true, "head": 1}]})",
        R"({"data": [{"createdMillis": 1, "createdMillis": "x", "createdMillis": 2}]})",
        R"({"data": [{"user": {"name": "A", "email": "e"}, "user": {"name": "B"}}]})",
        R"({"data": [{"user": {"name": "A"}, "user": null}]})",
        R"({"data": [{"valid": false, "valid": null}]})",
        R"({"data": [{"undoPair": {"uuid": 1}, "undoPair": {"uuid": []}}]})",
        R"({"data": [{"head": 1}], "data": []})",
        R"({"data": [{"uuid": "a"}], "data": null})",
        R"({"error": {"status": 5}, "error": null, "data": []})",
        // Values of other kinds.
        R"({"data": [{"uuid": 7, "created": 1.5e300, "createdClient": true, "snippet": -0.0}]})",
        R"({"data": [{"createdMillis": 1.0, "createdClientMillis": -9223372036854775808}]})",
        R"({"data": [{"createdMillis": 18446744073709551615}]})",
        R"({"data": [{"createdMillis": 1.5}]})",
        R"({"data": [{"pushState": 3}]})",
        R"({"data": [{"editorType": 1, "pushState": 2}]})",
        R"({"data": [{"undoPair": {"uuid": "p", "user": {"id": "x"}}}]})",
        R"({"data": [{"user": []}]})",
        R"({"data": [{"uuid": {}}]})",
        R"({"data": [[]]})",
        R"({"data": [1]})",
        R"({"data": {}})",
        R"({"data": "text"})",
        R"({"data": null})",
        R"({})",
        // Unknown keys, escaped keys and texts.
        R"({"data": [{"other": {"deep": [1, {"x": [], "uuid": 5}]}, "uuid": "u"}], "extra": [[{}]]})",
        R"({"data": [{"u\u0075id": "esc\n\u00e9\ud83d\ude00"}]})",
        // Errors in the envelope.
        R"({"data": [], "error": {"status": 5, "message": "no", "extraList": [{"fieldName": "f"}]}})",
        R"({"data": [{"head": 1}], "error": {"status": 5}})",
        R"({"error": {"status": 0, "message": "fine"}, "data": [{"uuid": "x"}]})",
        R"({"error": "no"})",
        R"({"error": {"status": "x"}, "data": []})",
        R"({"error": {"extraList": {}}})",
        // Texts that are no envelope.
        "",
        " ",
        "[]",
        R"("data")",
        "<html>",
        R"({"data": []} x)",
        R"({"data": []}{})",
        R"({"data": [)",
        R"({"data": [{"uuid": "a"}])",
        R"({"data": [{"uuid": "a)",
        R"({"data": [{"uuid": "a"},]})",
        R"({"data": [{"uuid": "a"} /* note */]})",
        R"({"data": [{"snippet": "\x"}]})",
        "{\"data\": [{\"snippet\": \"\xc3\x28\"}]}",
        "{\"data\": [{\"snippet\": \"tab\there\"}]}",
        nested(30),
        nested(31),
        nested(40),
    };
    // Every body is read as every kind of result, so most combinations have data that does not fit
    // the type, and refusing must agree as well as reading.
    for (const QByteArray& body : bodies) {
        EXPECT_EQ(readStraight<std::vector<SnippetRecord>>(body), readWithTree<std::vector<SnippetRecord>>(body))
            << body.left(200).toStdString();
        // The same replies, read as other kinds of result.
        EXPECT_EQ(readStraight<SnippetPageInfo>(body), readWithTree<SnippetPageInfo>(body));
        EXPECT_EQ(readStraight<ProjectMeta>(body), readWithTree<ProjectMeta>(body));
        // Here the result may itself be absent, so null data and a missing user meet in one type.
        EXPECT_EQ(readStraight<std::optional<PcbUser>>(body), readWithTree<std::optional<PcbUser>>(body));
        EXPECT_EQ(readStraight<QString>(body), readWithTree<QString>(body));
        // Lists within lists fit bodies such as {"data": [[]]}, which are no list of records.
        EXPECT_EQ(readStraight<std::vector<std::vector<QString>>>(body),
                  readWithTree<std::vector<std::vector<QString>>>(body));
    }
}

TEST(ReplyReader, ReadsAPageIntoItsRecordsAndSharesTheRepeatedAuthor) {
    // The author is written out in full in both records, so any sharing of the name is the
    // reader's work.
    const QByteArray body = R"({"data": [{"snippet": ")" + longSnippetText() +
                            R"(", "uuid": "s-1", "user": {"name": "Ada"}}, {"uuid": "s-2", "user": {"name": "Ada"}}]})";
    const auto reply = readReply<std::vector<SnippetRecord>>(body);
    // An assertion and not an expectation, because the lines below use the data without checking
    // it again.
    ASSERT_TRUE(reply && reply->data && reply->dataConverts);
    const std::vector<SnippetRecord>& records = *reply->data;
    ASSERT_EQ(records.size(), 2);
    // One level of escaping is gone and the inner one remains: the quotes around q still have
    // their backslash. Start and end are both checked, as a long text may reach the reader in
    // several parts that have to be joined in order.
    EXPECT_TRUE(records[0].snippet.startsWith(R"({"objects":[{"uuid":"p0","after_state":{"name":"Ω \"q\""}},)"));
    EXPECT_TRUE(records[0].snippet.endsWith("null]}"));
    EXPECT_EQ(records[1].uuid, "s-2");
    // isSharedWith() compares storage, not content, so equal names in separate copies would fail
    // here. The two different uuids below show that it does not simply hold for any two texts.
    EXPECT_TRUE(records[1].user->name.isSharedWith(records[0].user->name));
    EXPECT_FALSE(records[1].uuid.isSharedWith(records[0].uuid));
}

} // namespace lumetra::test
