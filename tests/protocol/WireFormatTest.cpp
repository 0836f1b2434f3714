/*
 * Pins down the formats exchanged with the server: records as JSON, the envelope around a reply,
 * the heartbeat's list of names, access levels, the client token and the validation sequence of a
 * drawing. Most tests read a short literal text and check the fields, or write a value and read it
 * back. Others give malformed input and expect an empty result or, for access levels, no access.
 */
#include "protocol/BasePcbResponse.h"
#include "protocol/ClientToken.h"
#include "protocol/Heartbeat.h"
#include "protocol/OnlineState.h"
#include "protocol/ProjectMeta.h"
#include "protocol/RecordJson.h"
#include "protocol/SnippetRecord.h"
#include "protocol/SvgDescription.h"
#include "support/Printers.h"

namespace lumetra::test {

namespace {

// Text that is not JSON makes json::parse throw, so an empty result means that the JSON was valid
// but did not fit the record.
template <typename T>
std::optional<T> read(const char* text) {
    return fromJson<T>(json::parse(text));
}

} // namespace

TEST(RecordJson, ReadsFieldsByExactNameAndKeepsTheDefaultsOfTheRest) {
    // Names match by exact case, so "Uuid" does not fill uuid, which stays empty. The null
    // description and the unknown "other" do no harm, and the evolution level, not mentioned,
    // keeps its default of 1.
    const auto project = read<ProjectMeta>(R"({"name": "Amp", "Uuid": "x", "description": null, "other": [1],
        "syncInfoV2": {"lastCommitMillis": 1700000000123}, "images": [{"uuid": "i", "type": 1}]})");
    ASSERT_TRUE(project);
    EXPECT_EQ(project->name, "Amp");
    EXPECT_EQ(project->uuid, "");
    EXPECT_EQ(project->evolutionLevel, 1);
    EXPECT_EQ(project->syncInfoV2->lastCommitMillis, 1700000000123);
    EXPECT_EQ(project->images.at(0).type, PcbImage::Type::PROJECT_OTHER);
    EXPECT_TRUE(read<SnippetRecord>("{}")->valid);
}

TEST(RecordJson, RefusesValuesOfTheWrongKind) {
    // Nothing is converted between kinds: "7" is no number and 1 is no truth value. The number
    // 4294967296 is 2 to the power of 32, one more than 32 bits can hold. A single image with an
    // unknown type refuses the whole project.
    for (const char* text : {R"([])", R"({"id": "7"})", R"({"id": 1.5})", R"({"id": 4294967296})", R"({"name": {}})",
                             R"({"deleted": 1})", R"({"images": {}})", R"({"images": [{"type": 6}]})"})
        EXPECT_FALSE(read<ProjectMeta>(text)) << text;
}

TEST(RecordJson, CarriesASnippetUnchanged) {
    // The snippet is deliberately not valid JSON. It has to travel as plain text, with its
    // backslash, quotes, line break and a character outside the basic Unicode plane.
    const SnippetRecord sent{.snippet = QString::fromUtf8("{not \\q strict: \"Ω😀\"}\n"),
                             .createdMillis = 1700000000123,
                             .user = PcbUser{.name = "Ada"},
                             .undoPair = std::make_shared<SnippetRecord>(SnippetRecord{.uuid = "pair"}),
                             .valid = false,
                             .editorType = EditorType::SCHEMATIC_EDITOR};
    // Goes the whole way: record to JSON, into an envelope, to text, and back through the parser.
    const auto envelope = BasePcbResponse::parse(BasePcbResponse::success(toJson(sent)).serialize());
    EXPECT_EQ(envelope->data.at("editorType"), 1);
    // An absent user is left out of the pair, not written as null.
    EXPECT_FALSE(envelope->data.at("undoPair").as_object().contains("user"));

    const auto received = fromJson<SnippetRecord>(envelope->data);
    EXPECT_EQ(received->snippet, sent.snippet);
    EXPECT_EQ(received->undoPair->uuid, "pair");
    // Compares the JSON of both, so that the paired record, held by pointer, is compared by its
    // content.
    EXPECT_EQ(toJson(*received), toJson(sent));
}

TEST(Envelope, HasAnErrorOnlyForANonZeroStatus) {
    // Neither a missing error nor one with status 0 counts, even if it carries a message.
    EXPECT_FALSE(BasePcbResponse::parse(R"({"data": "x"})")->hasError());
    EXPECT_FALSE(BasePcbResponse::parse(R"({"error": {"status": 0, "message": "fine"}})")->hasError());

    const auto refusal =
        BasePcbResponse::parse(BasePcbResponse::failure(PcbErrorConstants::EXISTING_EMAIL).serialize());
    ASSERT_TRUE(refusal->hasError());
    EXPECT_EQ(refusal->error->status, 1113);
    EXPECT_TRUE(refusal->data.is_null());

    // An error of the wrong kind spoils the whole envelope, so it cannot pass for a reply without
    // an error.
    for (const char* text : {"", "<html>", "[]", R"({"error": "no"})"})
        EXPECT_FALSE(BasePcbResponse::parse(text)) << text;
}

TEST(HeartbeatReply, IsABareListOfNames) {
    using enum ResponseAction;
    // The names stand without quotes, so the list is not JSON. An empty list is written as
    // "[NONE]", and an empty text is read as NONE. Reading ignores case and the spaces around a
    // name.
    EXPECT_EQ(HeartbeatReply::write({}), "[NONE]");
    EXPECT_EQ(HeartbeatReply::write({PROJECT_SYNC, COLLAB_SYNC}), "[PROJECT_SYNC, COLLAB_SYNC]");
    EXPECT_EQ(HeartbeatReply::parse(""), std::vector{NONE});
    EXPECT_EQ(HeartbeatReply::parse("[PROJECT_SYNC, collab_sync ]"), (std::vector{PROJECT_SYNC, COLLAB_SYNC}));
    // Although an empty text is accepted, empty brackets are not. One unknown or missing name
    // refuses the whole list.
    for (const char* text : {"[]", "[NONE,]", "[REBOOT]", "[1]"})
        EXPECT_FALSE(HeartbeatReply::parse(text)) << text;
}

TEST(Records, GrantNoAccessForATextThatNamesNoLevel) {
    EXPECT_EQ(ProjectMeta{.currentAccess = "READER"}.getCurrentAccess(), AccessControll::READER);
    // The level travels as text, and whatever is not recognised falls back to no access, both for
    // a project and for a collaborator.
    for (const char* text : {"", "owner", "0"}) {
        EXPECT_EQ(ProjectMeta{.currentAccess = text}.getCurrentAccess(), AccessControll::NO_ACCESS);
        EXPECT_EQ(ProjectCollaborator{.accessControll = text}.getAccessControll(), AccessControll::NO_ACCESS);
    }
}

TEST(ClientToken, IsTheDigestOfItsPartsInOrder) {
    // The order is prefix, first argument, salt, application key, second argument, suffix: "m",
    // "es", "sa", "ge d", "iges" and "t" join to "message digest". Any other order would give
    // another digest.
    const ClientToken token{.applicationKey = "ge d", .prefix = "m", .salt = "sa", .suffix = "t"};
    // The digest of "message digest" from RFC 1321.
    EXPECT_EQ(token.compute("es", "iges"), "f96b697d7cb7938d525a2f31aaf161d0");
}

TEST(SvgDescription, ValidationSequenceFollowsTheMinuteOfUtc) {
    const SvgDescription description{.projectName = "Amp"};
    // Starts one second into a minute. Fifty seconds later it is 00:30:51, still the same minute,
    // and the offset of minus eight hours turns the local time into 16:30:51 on the day before,
    // which must not matter. Sixty seconds later the minute is 31 and the sequence has to differ.
    const QDateTime time(QDate(2024, 3, 1), QTime(0, 30, 1), Qt::UTC);
    const QString sequence = description.generateValidationSequence(time);
    EXPECT_EQ(description.generateValidationSequence(time.addSecs(50).toOffsetFromUtc(-8 * 3600)), sequence);
    EXPECT_NE(description.generateValidationSequence(time.addSecs(60)), sequence);
}

} // namespace lumetra::test
