#pragma once

#include <QString>

#include <functional>

class QObject;

/// What the settings screens of every design change about the signed-in user. Each reports a failure in a toast.
/// A change of the name or the e-mail carries the other value too, so start one only when the last has finished.
namespace lumetra::AccountChanges {

using OnFinished = std::function<void(bool succeeded)>;

void changeName(QObject* context, const QString& name, const OnFinished& onFinished = {});
void changeEmail(QObject* context, const QString& email, const OnFinished& onFinished = {});
/// The picture is a JPEG in Base64.
void changeImage(QObject* context, const QString& picture, const OnFinished& onFinished = {});
/// Has the server mail a link at which the password is set anew.
void changePassword(QObject* context, const OnFinished& onFinished = {});
/// Stores the unit system of the editor settings on the server.
void saveUnitSystem(QObject* context);

} // namespace lumetra::AccountChanges
