/*
 * Logs the player in through callbacks and lets a polling routine follow them. Authenticate reads
 * the stored login kind and starts a device login or a platform sign-in; both end in Send, whose
 * answer goes to LoginSuccess or LoginFailed. These two set Authenticating, the state that
 * EnsureLogin polls to finish, back off and try again, or give up. Logout raises the generation
 * number, which cuts off the answers still under way.
 */
#include "online/PlayFabAuthService.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/Time.h"
#include "online/LoginController.h"
#include "online/PlayFabManager.h"
#include "platform/Preferences.h"
#include "platform/app/AppInfo.h"
#include "platform/backend/DeviceId.h"
#include "platform/backend/PlatformSignIn.h"

namespace dusk::play_fab {

namespace {
using platform::Preferences;

void Log(std::string_view text, bool error = false) { PlayFabManager::Log(text, error); }

platform::GameBackend& Backend() { return platform::GameBackend::Instance(); }
}  // namespace

// With nothing stored the kind is Silent. A stored kind other than Apple or Google takes the
// device login in Authenticate.
Authtypes PlayFabAuthService::AuthType() {
    return static_cast<Authtypes>(
        Preferences::GetInt(PlayFabAuthTypeKey, static_cast<int>(Authtypes::Silent)));
}

void PlayFabAuthService::SetAuthType(Authtypes type) {
    Preferences::SetInt(PlayFabAuthTypeKey, static_cast<int>(type));
    Preferences::Flush();
}

// Empty after a logout as well, since Logout drops the result.
std::string PlayFabAuthService::PlayFabId() const {
    return LoginResult ? LoginResult->playerId : std::string();
}
std::string PlayFabAuthService::EntityId() const {
    return LoginResult ? LoginResult->entity.id : std::string();
}
std::string PlayFabAuthService::EntityType() const {
    return LoginResult ? LoginResult->entity.type : std::string();
}
platform::DateTime PlayFabAuthService::TokenExpiration() const {
    return LoginResult ? LoginResult->tokenExpiration : platform::DateTime::Min();
}

std::string PlayFabAuthService::AuthString(Authtypes type) {
    switch (type) {
        case Authtypes::Google:
            return "Google Play Games";
        case Authtypes::Apple:
            return "Game Center";
        default:
            return "Guest";
    }
}

engine::Routine<> PlayFabAuthService::EnsureLogin(bool linkingSocial) {
    Log(fmt::format("EnsureLogin: {}", ToString(AuthType())));
    if (Backend().IsLoggedIn()) co_return;
    // Stored before Authenticate runs, because Authenticate takes no argument and reads the kind
    // back from the preferences.
    SetAuthType(linkingSocial ? Authtypes::Google : Authtypes::Silent);
    const double start = engine::Time::time();
    Authenticate();
    // The service may be replaced meanwhile (a new start); this routine keeps its own alive.
    auto self = shared_from_this();
    // The waits double with _retries, which LoginFailed has already raised by the time it is read
    // here. On a new service it starts at 1, so retryable failures wait 4, 8, 16 and 32 seconds,
    // and the next one makes it 6 and gives up. After an earlier success it restarts from 0 and
    // the first wait is 2 seconds.
    for (;;) {
        co_await engine::Seconds(kPollSeconds);
        if (Authenticating == OperationState::Retry) {
            if (_retries > 5) {
                Log(fmt::format("EnsureLogin: Too many tries ({})", _retries));
                // Falls through to the Failed branch below, so running out of tries ends the same
                // way as a refusal that is not retryable.
                Authenticating = OperationState::Failed;
            } else {
                Log(fmt::format("EnsureLogin: Retrying.. ({})", _retries));
                co_await engine::Seconds(std::pow(2.0, _retries));
                Authenticate();
                continue;
            }
        }
        if (Authenticating == OperationState::Success) co_return;
        if (AuthType() == Authtypes::Apple && Authenticating == OperationState::Pending &&
            engine::Time::time() - start > kSignInPatienceSeconds) {
            Log("GameCenter didn't respond reset and try again..");
            Logout(Authtypes::None);
            SetAuthType(Authtypes::Apple);
            Authenticate();
        }
        if (Authenticating == OperationState::Failed) {
            Log(fmt::format("Authentication failed {}", ToString(AuthType())));
            // None keeps the stored login kind. LastError also survives the logout, so it can
            // still be read once LoginController::Failed runs.
            Logout(Authtypes::None);
            LoginController::Failed();
            co_return;
        }
    }
}

platform::LoginOptions PlayFabAuthService::Options() const {
    return {.titleId = titleId_, .createAccount = true, .info = InfoRequestParams};
}

void PlayFabAuthService::Authenticate() {
    const Authtypes type = AuthType();
    Log(fmt::format("Authenticate: {}", ToString(type)));
    // Set before anything is sent, so that an outcome reported during this call, such as the
    // missing device secret below, is not overwritten by Pending.
    Authenticating = OperationState::Pending;
    if (type == Authtypes::Apple) {
        SignInAndLogin("AuthenticateApple");
    } else if (type == Authtypes::Google) {
        SignInAndLogin("AuthenticateGooglePlayGames");
    } else {
        // The install secret is the guest's only credential: it is never logged.
        Log("LoginWithAndroidDeviceID");
        platform::DeviceLogin device;
        try {
            device.deviceId = platform::DeviceSecret();
        } catch (const std::exception& e) {
            // Reported like a refused login: returning alone would leave the state at Pending and
            // EnsureLogin polling.
            LoginFailed({platform::backend_code::kInvalidRequest, e.what()});
            return;
        }
        const auto info = PlayFabManager::DeviceInfo();
        device.deviceModel = info.deviceModel;
        device.os = info.deviceType;
        Send(Backend().LoginWithDevice(device, Options()));
    }
}

void PlayFabAuthService::SignInAndLogin(const char* what) {
    Log(what);
    std::weak_ptr<PlayFabAuthService> weak = weak_from_this();
    // Remembers which login this sign-in belongs to. Started in generation 3, its answer is
    // dropped if a logout has since made it 4; the weak pointer covers a service that is already
    // gone.
    const uint64_t generation = generation_;
    platform::PlatformSignIn::SignIn().Then(
        [weak, generation, what = std::string(what)](const platform::Operation<std::string>& done) {
            auto self = weak.lock();
            if (!self || self->generation_ != generation) return;
            if (done.Failed()) {
                Log(what + ": User Canceled");
                self->Logout(Authtypes::None);
                LoginController::Failed();
                return;
            }
            self->AuthTicket = done.Get();
            self->Send(Backend().LoginWithSignInCode(self->AuthTicket, self->Options()));
        });
}

// Common end of the device and the sign-in-code login. The generation is read again here, so a
// logout between sending and answering drops the result.
void PlayFabAuthService::Send(platform::BackendCall<platform::LoginResult> call) {
    std::weak_ptr<PlayFabAuthService> weak = weak_from_this();
    const uint64_t generation = generation_;
    call.Then([weak, generation](const auto& done) {
        auto self = weak.lock();
        if (!self || self->generation_ != generation) return;
        const auto& answer = done.Get();
        if (answer.ok())
            self->LoginSuccess(*answer.value);
        else
            self->LoginFailed(answer.error);
    });
}

void PlayFabAuthService::LoginSuccess(const platform::LoginResult& result) {
    Log("LoginSuccess: " + result.playerId);
    // The result is in place before the state turns to Success, so whoever sees Success can read
    // the player's id and the entity.
    LoginResult = result;
    _retries = 0;
    Authenticating = OperationState::Success;
    const std::string& version = platform::AppInfo::Version();
    const std::optional<double> parsed = platform::AppInfo::ParseVersion(version);
    if (!parsed) {
        Log("LoginSuccess: Couldn't parse application version (" + version + ")", true);
        // An unreadable version costs just the statistic; the login itself stays successful.
        return;
    }
    // Truncated after the multiplication in double precision: 1.15 gives 114.
    const auto appVersion = static_cast<int32_t>(std::trunc(*parsed * 100.0));
    Backend().UpdateStatistic("appVersion", appVersion);
}

void PlayFabAuthService::LoginFailed(const platform::BackendError& error) {
    Log(fmt::format("LoginFailed: {}", error.code));
    LastError = error;
    if (PlayFabManager::ValidRetryErrorCode(error.code)) {
        // Raised before the state is set, because EnsureLogin uses the new count both as its limit
        // and as the exponent of the wait.
        _retries += 1;
        Authenticating = OperationState::Retry;
    } else {
        _retries = 0;
        Authenticating = OperationState::Failed;
    }
    Log(error.Report(), true);
}

void PlayFabAuthService::Logout(Authtypes type) {
    Log("Logout");
    // From here on, callbacks of earlier requests see another number and return, so a late answer
    // cannot bring back the result cleared below.
    ++generation_;
    LoginResult.reset();
    AuthTicket.clear();
    Authenticating = OperationState::None;
    platform::PlatformSignIn::SignOut();
    // None means "leave the stored kind alone"; another value becomes the kind of the next
    // Authenticate.
    if (type != Authtypes::None) SetAuthType(type);
    Backend().ForgetCredentials();
}

void PlayFabAuthService::Reset() {
    Log("Reset");
    Logout(Authtypes::None);
    // With the key gone, AuthType answers Silent again.
    Preferences::Delete(PlayFabAuthTypeKey);
    Preferences::Flush();
}

}  // namespace dusk::play_fab
