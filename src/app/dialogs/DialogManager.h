#pragma once

#include "app/dialogs/PcbDialog.h"
#include "base/Service.h"

#include <QList>

#include <memory>

namespace lumetra {

/// Owns the open dialogs, which lie over one another on one darkened background. A scene change closes them all.
class DialogManager : public QObject, public Service<DialogManager> {
    Q_OBJECT
    Q_PROPERTY(bool hasOpenDialog READ hasOpenDialog NOTIFY openDialogsChanged)
    Q_PROPERTY(lumetra::PcbDialog* topDialog READ topDialog NOTIFY openDialogsChanged)

public:
    ~DialogManager() override;

    /// Makes a `T` of the arguments and opens it. It closes by itself when `context` (which may be null) is destroyed.
    template <std::derived_from<PcbDialog> T, typename... Args>
    T* show(QObject* context, Args&&... args) {
        return static_cast<T*>(open(context, std::make_unique<T>(std::forward<Args>(args)...)));
    }
    PcbDialog* open(QObject* context, std::unique_ptr<PcbDialog> dialog);
    /// The dialog lies in a folder above the layout editor, so the application opens it on `macroDialogRequested`.
    void ShowMacroDialog() { Q_EMIT macroDialogRequested(); }

    /// The dialog stays intact until the current event is over.
    void CloseDialog(PcbDialog* dialog);
    void CloseAllDialogs();
    /// Closes and deletes them at once, so no dialog may be on the call stack.
    void destroyAllDialogs();

    /// From the lowest to the topmost.
    const QList<PcbDialog*>& openDialogs() const { return m_open; }
    bool hasOpenDialog() const { return !m_open.isEmpty(); }
    PcbDialog* topDialog() const { return m_open.isEmpty() ? nullptr : m_open.last(); }

    /// The topmost open dialog of that kind, or null.
    template <std::derived_from<PcbDialog> T>
    T* find() const {
        for (auto dialog = m_open.rbegin(); dialog != m_open.rend(); ++dialog) {
            if (auto* found = dynamic_cast<T*>(*dialog))
                return found;
        }
        return nullptr;
    }

Q_SIGNALS:
    void dialogOpened(lumetra::PcbDialog* dialog);
    /// The window deletes the dialog's view on this signal.
    void aboutToDelete(lumetra::PcbDialog* dialog);
    void openDialogsChanged();
    void macroDialogRequested();

private:
    void deleteClosedDialogs();

    QList<PcbDialog*> m_open;
    QList<PcbDialog*> m_closed;
};

} // namespace lumetra
