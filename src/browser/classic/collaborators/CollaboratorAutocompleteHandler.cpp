/*
 * Turns the text of an input field into suggestions from a fetched list of people, and into the
 * address that the text stands for. Each text change and each new list filters `m_list` into
 * `m_results`, which `results()` renders as styled labels. Picking a suggestion writes its whole
 * label into the field, and `email()` later finds the person again by that same label.
 */
#include "browser/classic/collaborators/CollaboratorAutocompleteHandler.h"

#include "base/EmailMatcher.h"
#include "sync/net/endpoints/ProjectEndpoints.h"

namespace lumetra {

namespace {

constexpr int CHARACTER_COUNT_THRESHOLD = 2;
constexpr auto SEPARATOR = " | ";

QString labelOf(const AssociatedUserDto& user) {
    return user.name + SEPARATOR + user.email;
}

} // namespace

CollaboratorAutocompleteHandler::CollaboratorAutocompleteHandler(PcbInputField& inputField) : m_inputField(inputField) {
    connect(&inputField, &PcbInputField::textChanged, this, &CollaboratorAutocompleteHandler::fillResults);
}

void CollaboratorAutocompleteHandler::loadList() {
    AssociatedUsersNetworkDataSource::getList(
        {this, std::bind_front(&CollaboratorAutocompleteHandler::setList, this), [](qint64, const QString&) {}});
}

void CollaboratorAutocompleteHandler::setList(std::vector<AssociatedUserDto> list) {
    m_list = std::move(list);
    // The text may have been typed before the list arrived, so it is matched again now.
    fillResults();
}

// Text equal to a person's label gives the address from that record. Other text is cut at its last
// separator before the search: "Ann | Bo | x" leaves just "x", while text without a separator is
// searched whole.
std::optional<QString> CollaboratorAutocompleteHandler::email() const {
    const QString text = m_inputField.text();
    const auto picked = std::ranges::find(m_list, text, labelOf);
    return picked != m_list.end() ? picked->email : EmailMatcher::GetEmail(text.section(SEPARATOR, -1));
}

void CollaboratorAutocompleteHandler::fillResults() {
    const QString text = m_inputField.text();
    m_results.clear();
    if (text.size() >= CHARACTER_COUNT_THRESHOLD) {
        // The match is case-sensitive and runs over name, separator and address alike: "nn" finds
        // "Ann", "an" does not.
        std::ranges::copy_if(m_list, std::back_inserter(m_results),
                             [&](const AssociatedUserDto& user) { return labelOf(user).contains(text); });
    }
    Q_EMIT resultsChanged();
}

QVariantList CollaboratorAutocompleteHandler::results() const {
    QVariantList results;
    for (const AssociatedUserDto& user : m_results) {
        results.append(QVariantMap{{"name", user.name},
                                   {"imageUuid", user.imageUuid},
                                   {"label", getAutocompleteItemLabelText(user, m_inputField.text())}});
    }
    return results;
}

void CollaboratorAutocompleteHandler::pick(int index) {
    if (index < 0 || index >= std::ssize(m_results))
        return;
    m_inputField.setText(labelOf(m_results[size_t(index)]));
    // The text change made by `setText` runs `fillResults`, which would offer the picked person
    // again, so the results are emptied after it.
    m_results.clear();
    Q_EMIT resultsChanged();
}

QString CollaboratorAutocompleteHandler::getAutocompleteItemLabelText(const AssociatedUserDto& user,
                                                                      const QString& highlight) {
    if (highlight.isEmpty())
        return labelOf(user).toHtmlEscaped();
    // The label is split before it is escaped. In the other order, a typed "a" would also match
    // inside the "&amp;" that stands for an ampersand, and the mark would break the entity.
    QStringList pieces = labelOf(user).split(highlight);
    for (QString& piece : pieces)
        piece = piece.toHtmlEscaped();
    return pieces.join("<b><font color=\"#FF9800\">" + highlight.toHtmlEscaped() + "</font></b>");
}

} // namespace lumetra
