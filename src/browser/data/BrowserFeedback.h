#pragma once

#include <QDateTime>
#include <QString>

#include <functional>

class QObject;

/// The questions, messages and date texts that the browser's screens have in common.
namespace lumetra::BrowserFeedback {

/// The alert before a destructive action.
void confirm(QObject* context, const QString& title, const QString& body, std::function<void()> onYes);
/// A toast that says what did not happen, and why.
void showFailure(const QString& what, const QString& why);
void showCollaboratorsFailure(qint64 code, const QString& text);
QString shortDateAndTime(const QDateTime& time, const QString& gap = " ");

} // namespace lumetra::BrowserFeedback
