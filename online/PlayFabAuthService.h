#pragma once
// The back-end login: picks the kind from the stored AuthType, drives the platform sign-in for
// a social login, logs in, keeps the result and retries with back-off. Answers that arrive after
// a logout are ignored. The install secret, tickets, tokens and sign-in codes are never logged.
#include <memory>
#include <optional>
#include <string>

#include "engine/Routine.h"
#include "online/Authtypes.h"
#include "online/OperationState.h"
#include "platform/backend/GameBackend.h"

namespace dusk::play_fab {

class PlayFabAuthService : public std::enable_shared_from_this<PlayFabAuthService> {
  public:
    static constexpr const char* PlayFabAuthTypeKey = "PlayFabAuthType";
    static constexpr double kPollSeconds = 0.5;
    static constexpr double kSignInPatienceSeconds = 30;

    PlayFabAuthService() = default;
    PlayFabAuthService(platform::InfoRequest info, std::string titleId)
        : InfoRequestParams(info), titleId_(std::move(titleId)) {}

    platform::InfoRequest InfoRequestParams{};
    float _retries = 1;
    OperationState Authenticating = OperationState::None;
    std::string AuthTicket;  // the sign-in code last obtained: a secret
    std::optional<platform::LoginResult> LoginResult;
    platform::BackendError LastError;  // of the last failed login, for the login screen

    // The stored login kind (Silent when none is stored); the setter saves the store at once.
    static Authtypes AuthType();
    static void SetAuthType(Authtypes type);
    // Empty before a login.
    std::string PlayFabId() const;
    std::string EntityId() const;
    std::string EntityType() const;
    platform::EntityKey Entity() const { return {EntityId(), EntityType()}; }
    // The entity token's expiry, or the minimum date.
    platform::DateTime TokenExpiration() const;
    static Authtypes SocialAuth() { return Authtypes::Google; }

    // Logs in (unless the back end is logged in already) and retries retryable failures after
    // 2^_retries seconds; gives up past five retries and calls LoginController::Failed.
    engine::Routine<> EnsureLogin(bool linkingSocial);
    void Authenticate();
    void Logout(Authtypes type);
    void Reset();
    void LoginSuccess(const platform::LoginResult& result);
    void LoginFailed(const platform::BackendError& error);
    static std::string AuthString(Authtypes type);

  private:
    void SignInAndLogin(const char* what);
    void Send(platform::BackendCall<platform::LoginResult> call);
    platform::LoginOptions Options() const;

    std::string titleId_;
    uint64_t generation_ = 0;  // a logout starts a new one; older answers are dropped
};

}  // namespace dusk::play_fab
