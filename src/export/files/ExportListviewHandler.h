#pragma once

#include "export/files/ExportItem.h"

#include <QObject>

namespace lumetra {

/// The user's exported files, in the server's order.
class ExportListviewHandler : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Of `ExportItem`s.
    Q_PROPERTY(QVariantList items READ items NOTIFY itemsChanged)
    /// These two are for a list without items; one with items stays as it is during a load and after a failed one.
    Q_PROPERTY(bool loading READ isLoading NOTIFY stateChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY stateChanged)
    /// Whether a failed load also shows a toast when the list already says so in place. A page among others turns
    /// this off: its toast would outlive the page and speak of files on the next one.
    Q_PROPERTY(bool toastsEveryFailure MEMBER m_toastsEveryFailure)

public:
    const QVariantList& items() const { return m_items; }
    bool isLoading() const { return m_loading; }
    const QString& errorText() const { return m_errorText; }

    /// Drops a load that is still under way.
    Q_INVOKABLE void loadData();

Q_SIGNALS:
    void itemsChanged();
    void stateChanged();

private:
    void setupListItems(const std::vector<Downloadable>& files);
    void setState(bool loading, const QString& errorText = {});

    QVariantList m_items;
    bool m_loading = false;
    QString m_errorText;
    bool m_toastsEveryFailure = true;
    std::unique_ptr<QObject> m_request;
};

} // namespace lumetra
