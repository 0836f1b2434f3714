#pragma once

#include "app/dialogs/PcbDialog.h"
#include "app/widgets/PcbInputField.h"
#include "protocol/Macro.h"

#include <memory>

namespace lumetra {

/// Picks a part for the editor that is running: from the server's library, which is loaded once and filtered while the
/// user types, or from the parts-search service, which is asked on Enter.
class MacroDialog : public PcbDialog {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Dialogs are opened by the DialogManager")
    Q_PROPERTY(lumetra::PcbInputField* searchInputField READ searchInputField CONSTANT)
    Q_PROPERTY(bool showsService READ showsService NOTIFY listChanged)
    Q_PROPERTY(bool serviceAvailable READ isServiceAvailable CONSTANT)
    Q_PROPERTY(QStringList categories READ categoryNames NOTIFY categoriesChanged)
    /// The names of those that the list is narrowed to.
    Q_PROPERTY(QStringList selectedCategories MEMBER m_selectedCategories NOTIFY listChanged)
    /// Each has a `name`, `packageName`, `description` and `imageUrl`.
    Q_PROPERTY(QVariantList items READ items NOTIFY listChanged)
    /// Nothing has been searched for at the service yet.
    Q_PROPERTY(bool untouched READ isUntouched NOTIFY listChanged)
    Q_PROPERTY(bool loading READ isLoading NOTIFY listChanged)
    Q_PROPERTY(QString loadError READ loadError NOTIFY listChanged)
    /// The item whose library file is on its way, or -1.
    Q_PROPERTY(int itemInUse MEMBER m_itemInUse NOTIFY useChanged)
    /// Why the item that was used last gave no part.
    Q_PROPERTY(QString useError MEMBER m_useError NOTIFY useChanged)

public:
    MacroDialog();

    PcbInputField* searchInputField() { return &m_searchInputField; }
    bool showsService() const { return m_shown == &m_service; }
    static bool isServiceAvailable();
    QStringList categoryNames() const;
    QVariantList items() const;
    bool isUntouched() const { return !m_shown->request; }
    bool isLoading() const { return m_shown->isLoading; }
    QString loadError() const { return m_shown->error; }

    Q_INVOKABLE void OnOwnMacrosButtonClicked() { show(m_library); }
    Q_INVOKABLE void OnSnapedaMacrosButtonClicked() { show(m_service); }
    Q_INVOKABLE void toggleCategory(const QString& name);

    Q_INVOKABLE void FetchMacrosFromServer();
    /// Asks the service for the text of the search field.
    Q_INVOKABLE void searchService();

    /// Fetches the item's library file, and closes the dialog if that gives a part.
    Q_INVOKABLE void use(int item);

Q_SIGNALS:
    void categoriesChanged();
    void listChanged();
    void useChanged();

private:
    /// What one tab lists.
    struct Source {
        std::vector<Macro> macros;
        /// The context of the latest request; replacing it drops the reply to the one before.
        std::unique_ptr<QObject> request;
        bool isLoading = false;
        QString error;
    };

    QObject* startLoading(Source& source);
    void finishLoading(Source& source, std::vector<Macro> macros, const QString& error = {});
    void show(const Source& source);
    bool matches(const Macro& macro) const;
    void RefreshList();

    void getFullMacro(const Macro& macro);
    void download(const Macro& macro);
    void AddMacroToProjectAsSchematicElement(const Macro& macro);
    void setUse(int item, const QString& error = {});

    PcbInputField m_searchInputField;
    Source m_library;
    Source m_service;
    const Source* m_shown = &m_library;
    std::vector<MacroCategory> m_categories;
    QStringList m_selectedCategories;
    std::vector<Macro> m_macroSearchList;
    std::unique_ptr<QObject> m_useRequest;
    int m_itemInUse = -1;
    QString m_useError;
};

} // namespace lumetra
