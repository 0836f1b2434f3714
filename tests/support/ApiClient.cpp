/*
 * Sends a test's requests to the server and unpacks the envelopes that come back. The convenience
 * calls build a form and go through `get` or `post`, which complete the address and hand it to the
 * one transfer that keeps the session's cookie. A client therefore stands for one signed-in
 * device, and `signIn` has to precede calls that need an account.
 */
#include "support/ApiClient.h"

#include "base/Guid.h"
#include "base/MD5Hash.h"
#include "protocol/ApiPaths.h"
#include "protocol/ProjectMeta.h"

namespace lumetra::test {

int ApiReply::code() const {
    // An HTTP failure is told by its status alone, so its body need not be an envelope.
    if (status != 200)
        return status;
    const auto envelope = BasePcbResponse::parse(body);
    // A body that can't be parsed counts as 0 too; `data` is what throws for it.
    return envelope && envelope->hasError() ? envelope->error->status : 0;
}

QByteArray ApiReply::header(QByteArrayView name) const {
    return server::HttpRequest{.headers = headers}.header(name);
}

json::value ApiReply::data() const {
    auto envelope = BasePcbResponse::parse(body);
    if (!envelope || envelope->data.is_null())
        throw std::runtime_error("a reply without data: " + body.toStdString());
    return std::move(envelope->data);
}

ApiClient::ApiClient(QString address) : m_address(std::move(address)), m_deviceId(newGuid()) {
    m_transfer.set(CURLOPT_COOKIEFILE, "");
    m_transfer.set(CURLOPT_TIMEOUT, 120L);
}

QString ApiClient::urlOf(const QString& path) const {
    // A relative path ends in '?' so that a query can simply be appended: "a/b" becomes
    // "<address>/a/b?".
    return path.contains("://") ? path : m_address + '/' + path + '?';
}

ApiReply ApiClient::get(const QString& path, const Fields& query) {
    return {m_transfer.get(urlOf(path) + QString::fromLatin1(server::Form::encode(query)))};
}

ApiReply ApiClient::post(const QString& path, const Fields& form) {
    return postBody(path, server::Form::encode(form));
}

ApiReply ApiClient::postBody(const QString& path, const QByteArray& body) {
    return {m_transfer.post(urlOf(path), body)};
}

ApiReply ApiClient::registerAs(const QString& email, const QString& password) {
    return post(
        ApiPaths::REGISTER,
        {{"name", email.section('@', 0, 0)}, {"email", email}, {"password", PcbEncrypter::getEncrypted(password)}});
}

ApiReply ApiClient::signIn(const QString& email, const QString& password, const Fields& more) {
    const Fields query{{"email", email}, {"password", PcbEncrypter::getEncrypted(password)}, {"deviceId", m_deviceId}};
    // The credentials travel in the query and the form stays empty. As the address is already
    // whole, `post` leaves it as it is.
    return post(urlOf(ApiPaths::LOGIN) + QString::fromLatin1(server::Form::encode(query + more)));
}

QString ApiClient::createProject(const QString& name) {
    return post(ApiPaths::PUSH_META, {{"name", name}, {"description", ""}, {"evolutionLevel", "1"}})
        .as<ProjectMeta>()
        .uuid;
}

ApiReply ApiClient::share(const QString& project, const QString& email, const QString& access) {
    return post(ApiPaths::ADD_COLLABORATOR, {{"email", email}, {"projectUuid", project}, {"accessControll", access}});
}

ApiReply ApiClient::push(const QString& project, const QString& snippetUuid, const QString& text) {
    return post(ApiPaths::PUSH_ACTION, {{"uuid", project}, {"snippet", text}, {"snippetUuid", snippetUuid}});
}

std::vector<SnippetRecord> ApiClient::history(const QString& project, qint64 after) {
    const Fields query{{"uuid", project}, {"lastCommitMillis", QString::number(after)}, {"pageSizeBytes", "16384"}};
    // This request has to come first: the page requests carry only a number, and the server knows
    // from this one which project and starting point they mean. With no pages the result is empty.
    const int pages = get(ApiPaths::GET_ACTIONS_PAGE_INFO, query).as<SnippetPageInfo>().totalPages;
    std::vector<SnippetRecord> snippets;
    for (int page = 0; page < pages; ++page) {
        const auto records =
            get(ApiPaths::GET_ACTIONS_PAGE, {{"pgNo", QString::number(page)}}).as<std::vector<SnippetRecord>>();
        snippets.insert(snippets.end(), records.begin(), records.end());
    }
    return snippets;
}

QByteArray ApiClient::heartbeat(const QString& project, qint64 lastCommitMillis) {
    return get(ApiPaths::HEARTBEAT, {{"projectUuid", project},
                                     {"lastCommitMillis", QString::number(lastCommitMillis)},
                                     {"instanceId", m_deviceId}})
        .body;
}

} // namespace lumetra::test
