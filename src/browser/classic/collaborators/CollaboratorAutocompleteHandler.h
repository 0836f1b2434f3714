#pragma once

#include "app/widgets/PcbInputField.h"
#include "protocol/PcbUser.h"

#include <optional>

namespace lumetra {

/// Suggests the people whom the user shares projects with while an address is typed into a field.
class CollaboratorAutocompleteHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The collaborator panel holds it")
    /// Each has `name`, `imageUuid` and `label`, which is styled text.
    Q_PROPERTY(QVariantList results READ results NOTIFY resultsChanged)

public:
    explicit CollaboratorAutocompleteHandler(PcbInputField& inputField);

    /// Asks the server for the suggestions. A failure leaves the last ones, and says nothing.
    void loadList();
    void setList(std::vector<AssociatedUserDto> list);

    /// The address that the field stands for. One in a suggested person's name never counts.
    std::optional<QString> email() const;

    QVariantList results() const;
    Q_INVOKABLE void pick(int index);

    /// The user's label as styled text, with every `highlight` in it marked and everything else escaped.
    static QString getAutocompleteItemLabelText(const AssociatedUserDto& user, const QString& highlight);

Q_SIGNALS:
    void resultsChanged();

private:
    void fillResults();

    PcbInputField& m_inputField;
    std::vector<AssociatedUserDto> m_list;
    std::vector<AssociatedUserDto> m_results;
};

} // namespace lumetra
