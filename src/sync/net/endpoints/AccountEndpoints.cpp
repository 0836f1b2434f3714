#include "sync/net/endpoints/AccountEndpoints.h"

#include "protocol/ApiPaths.h"
#include "sync/net/ClientIdentity.h"
#include "sync/net/ResponseConverter.h"
#include "sync/session/LoginDataHolder.h"

namespace lumetra {

using ResponseConverter::send;

namespace {

constexpr auto LOGIN_LOGTAG = "LoginNetworkDataSource";
/// What a token sign-in sends as its "os".
constexpr auto TOKEN_LOGIN_OS = "VANTA3D";

struct UserChange {
    std::optional<QString> name;
    std::optional<QString> email;
    std::optional<QString> image;
};

void adoptChangedUser(const PcbUser& user) {
    auto& holder = LoginDataHolder::Instance();
    if (!holder.pcbUser() || holder.pcbUser()->uuid != user.uuid)
        return;
    holder.setPcbUser(user);
    if (user.email != holder.email()) {
        holder.setCredentials(user.email, holder.pass());
        holder.writeCurrentUserAndPassToStorage();
    }
}

void changeUserData(const char* startLine, const UserChange& change, const Callbacks<PcbUser>& callbacks) {
    auto& holder = LoginDataHolder::Instance();
    if (!holder.pcbUser()) {
        callbacks.fail(holder.isSpecialUserLogin() ? ClientErrors::EDITOR_MODE : ClientErrors::SIGNED_OUT);
        return;
    }

    const auto request = RequestBuilder::post(ApiPaths::CHANGE_USER_DATA)
                             .addFormBody("name", change.name.value_or(holder.pcbUser()->name))
                             .addFormBody("email", change.email.value_or(holder.pcbUser()->email))
                             .addFormBody("password", holder.getEncryptedPass());
    const auto finishRequest = [image = change.image](RequestBuilder& builder) {
        builder.addFormBody("lastModified", PcbDateTimeConverter::toString(QDateTime::currentDateTime()));
        if (image)
            builder.addFormBody("image", *image);
    };
    // The holder must learn of a new e-mail also when the screen has been closed.
    const auto adopting = callbacks.carriedBy(&holder).after<PcbUser>([callbacks](const PcbUser& user) {
        adoptChangedUser(user);
        callbacks.succeed(user);
    });
    send({"UserDataChangeNetworkDataSource", startLine, request, Repeat::Always, finishRequest}, adopting);
}

} // namespace

void LoginNetworkDataSource::doLogin(const Callbacks<LoginObject>& callbacks) {
    const auto& holder = LoginDataHolder::Instance();
    const auto& identity = ClientIdentity::Instance();
    const auto request = RequestBuilder::post(ApiPaths::LOGIN)
                             .addUrlParam("email", holder.email())
                             .addUrlParam("password", holder.getEncryptedPass())
                             .addUrlParam("locale", identity.locale)
                             .addUrlParam("deviceId", identity.deviceId)
                             .addUrlParam("deviceBrand", identity.deviceBrand)
                             .addUrlParam("deviceName", identity.deviceName)
                             .addUrlParam("deviceType", identity.deviceType)
                             .addUrlParam("pcbversion", identity.fullVersion)
                             .addUrlParam("os", identity.os)
                             .addUrlParam("version", identity.platform);
    send({LOGIN_LOGTAG, "performing login ...", request, Repeat::Never}, callbacks);
}

void LoginNetworkDataSource::doLoginWithToken(const QString& accessToken, const Callbacks<LoginObject>& callbacks) {
    const auto& identity = ClientIdentity::Instance();
    const auto request = RequestBuilder::post(ApiPaths::LOGIN)
                             .addUrlParam("email", "")
                             .addUrlParam("password", LoginDataHolder::Instance().getEncryptedPass())
                             .addUrlParam("locale", identity.locale)
                             .addUrlParam("os", TOKEN_LOGIN_OS)
                             .addUrlParam("deviceType", identity.deviceType)
                             .addUrlParam("version", identity.platform)
                             .addUrlParam("pcbversion", identity.fullVersion)
                             .addUrlParam("deviceId", identity.deviceId)
                             .addUrlParam("deviceBrand", identity.deviceBrand)
                             .addUrlParam("deviceName", identity.deviceName)
                             .addUrlParam("accessToken", accessToken);
    send({LOGIN_LOGTAG, "performing Token login ...", request, Repeat::Never}, callbacks);
}

void RegisterNetworkDataSource::registerUser(const RegisterDto& registerDto, const Callbacks<>& callbacks) {
    const auto request = RequestBuilder::post(ApiPaths::REGISTER)
                             .addFormBody("name", registerDto.name)
                             .addFormBody("email", registerDto.email)
                             .addFormBody("password", registerDto.getEncryptedPass())
                             .addFormBody("uglyApplication", registerDto.uglyApplication);
    send({"RegisterNetworkDataSource", "registering user ...", request, Repeat::Never}, callbacks);
}

void ResetPasswordNetworkDataSource::changePassword(const QString& email, const Callbacks<>& callbacks) {
    const auto request =
        RequestBuilder::post(ApiPaths::RESET_PASSWORD).addUrlParam("email", email).addFormBody("fakebody", "fakebody");
    send({"ResetPasswordNetworkDataSource", "changing password ...", request}, callbacks);
}

void UserNetworkDataSource::getUserData(const Callbacks<PcbUser>& callbacks) {
    const auto request = RequestBuilder::get(ApiPaths::GET_USER_DATA).addUrlParam("hasImage", "false");
    send({"UserNetworkDataSource", "retrieving user data ...", request}, callbacks);
}

void UserDataChangeNetworkDataSource::changeName(const QString& changedName, const Callbacks<PcbUser>& callbacks) {
    changeUserData("changing name ...", {.name = changedName}, callbacks);
}

void UserDataChangeNetworkDataSource::changeEmail(const QString& changedEmail, const Callbacks<PcbUser>& callbacks) {
    changeUserData("changing email ...", {.email = changedEmail}, callbacks);
}

void UserDataChangeNetworkDataSource::changeImage(const QString& newProfilePicture,
                                                  const Callbacks<PcbUser>& callbacks) {
    changeUserData("changing profile picture ...", {.image = newProfilePicture}, callbacks);
}

void UserEmailChangeNetworkDataSource::changeEmail(const QString& changedEmail, const Callbacks<>& callbacks) {
    changeUserData("modifying email address ...", {.email = changedEmail}, callbacks.ignoring<PcbUser>());
}

} // namespace lumetra
