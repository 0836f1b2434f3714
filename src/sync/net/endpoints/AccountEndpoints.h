#pragma once

#include "protocol/LoginObject.h"
#include "protocol/PcbUser.h"
#include "protocol/RegisterDto.h"
#include "sync/net/Callbacks.h"

namespace lumetra {

/// The bare requests, with the credentials of the `LoginDataHolder`. Screens sign in through `Login`.
namespace LoginNetworkDataSource {

void doLogin(const Callbacks<LoginObject>& callbacks);
void doLoginWithToken(const QString& accessToken, const Callbacks<LoginObject>& callbacks);

} // namespace LoginNetworkDataSource

namespace RegisterNetworkDataSource {

void registerUser(const RegisterDto& registerDto, const Callbacks<>& callbacks);

} // namespace RegisterNetworkDataSource

namespace ResetPasswordNetworkDataSource {

/// Has the server mail a link at which the password is set anew.
void changePassword(const QString& email, const Callbacks<>& callbacks);

} // namespace ResetPasswordNetworkDataSource

namespace UserNetworkDataSource {

void getUserData(const Callbacks<PcbUser>& callbacks);

} // namespace UserNetworkDataSource

/// Each request carries the whole signed-in user with one value changed, so send them one after the other. What the
/// server returns becomes the `LoginDataHolder`'s user, and its e-mail the one that signs in.
namespace UserDataChangeNetworkDataSource {

void changeName(const QString& changedName, const Callbacks<PcbUser>& callbacks);
void changeEmail(const QString& changedEmail, const Callbacks<PcbUser>& callbacks);
/// The picture is Base64.
void changeImage(const QString& newProfilePicture, const Callbacks<PcbUser>& callbacks);

} // namespace UserDataChangeNetworkDataSource

namespace UserEmailChangeNetworkDataSource {

/// The same change, for a caller that does not need the new record.
void changeEmail(const QString& changedEmail, const Callbacks<>& callbacks);

} // namespace UserEmailChangeNetworkDataSource

} // namespace lumetra
