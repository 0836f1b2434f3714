/*
 * Holds the state that the collaborator panel's view binds to: the project, one object per row,
 * the address field with its suggestions, and the chosen access level. Two signals split the
 * updates, one for the rows as a list and one for the input part and project name. A row reports a
 * change of its own access itself, so the list signal is not needed for that.
 */
#pragma once

#include "browser/classic/collaborators/CollaboratorAutocompleteHandler.h"
#include "browser/classic/collaborators/CollaboratorPanelItemScript.h"
#include "browser/classic/navigation/IPcbPanel.h"
#include "protocol/ProjectMeta.h"

namespace lumetra {

/// Lists who shares a project, and invites more. It is loaded with a `ProjectAndCollaboratorsHolder`.
class ProjectCollabManagementPanelHandler : public lumetra::IPcbPanel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<QObject*> listItems READ listItems NOTIFY itemsChanged)
    Q_PROPERTY(lumetra::PcbInputField* emailInput READ emailInput CONSTANT)
    Q_PROPERTY(lumetra::CollaboratorAutocompleteHandler* autocomplete READ autocomplete CONSTANT)
    /// Editor, reader.
    Q_PROPERTY(QStringList accessNames READ accessNames CONSTANT)
    Q_PROPERTY(int accessOption MEMBER m_accessOption NOTIFY changed)
    Q_PROPERTY(bool hasAddress READ hasAddress NOTIFY changed)
    Q_PROPERTY(QString projectName READ projectName NOTIFY changed)

public:
    ProjectCollabManagementPanelHandler();

    void onLoaded(const PanelDataObject& data) override;
    bool onBackPressed() override;

    // Copied into a list of `QObject*`, the element type that the property declares.
    QList<QObject*> listItems() const { return {m_listItems.begin(), m_listItems.end()}; }
    PcbInputField* emailInput() { return &m_emailInput; }
    CollaboratorAutocompleteHandler* autocomplete() { return &m_autocomplete; }
    static QStringList accessNames();
    // Worked out anew at each read, so the view learns of a difference through `changed`.
    bool hasAddress() const { return m_autocomplete.email().has_value(); }
    QString projectName() const { return m_projectMeta.name; }

    /// What a row shows in place of its controls; empty for an editor or a reader.
    Q_INVOKABLE static QString accessIndicator(lumetra::CollaboratorPanelItemScript* item);

    Q_INVOKABLE void onDoneClick();
    // Does nothing while the field yields no address.
    Q_INVOKABLE void onAddClick();
    Q_INVOKABLE void onClearClick() { m_emailInput.setText({}); }

Q_SIGNALS:
    void changed();
    void itemsChanged();

private:
    void onEmailChanged();
    // `onFinished` must cope with running after another project has been loaded.
    void reloadItems(const std::function<void()>& onFinished);
    void reDrawItems(const std::vector<ProjectCollaborator>& collaborators);
    // Changes the local list and sends no request, as the server has already removed the person.
    void forceRemoveCollaboratorFromList(CollaboratorPanelItemScript* item);

    // Late answers are compared with this uuid, so it has to be set before a list is requested.
    ProjectMeta m_projectMeta;
    // The rows are children of the panel. One that leaves this list must also be deleted, or it
    // stays until the panel goes.
    QList<CollaboratorPanelItemScript*> m_listItems;
    PcbInputField m_emailInput{{}, PcbInputField::ContentType::EmailAddress};
    // Keeps a reference to `m_emailInput`, so it has to be declared after it: it is then built
    // later and destroyed earlier.
    CollaboratorAutocompleteHandler m_autocomplete{m_emailInput};
    int m_accessOption = 0;
};

} // namespace lumetra
