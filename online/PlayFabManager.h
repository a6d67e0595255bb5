#pragma once
// The back end's configuration-asset singleton: owns the login, cloud-save and mailbox services
// and runs Ensure: login, then (when asked) the cloud load and a possible override of the local
// saves, then the mailbox load, then OnReady. The title id and the login's info request come
// from the asset.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/DataEntry.h"
#include "core/save/ScriptableSingletonManager.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "online/PlayFabAuthService.h"
#include "online/PlayFabCloudSave.h"
#include "online/PlayFabMailboxService.h"

namespace dusk::play_fab {

class PlayFabManager : public ScriptableSingletonManager<PlayFabManager> {
  public:
    PlayFabManager();

    platform::InfoRequest InfoRequestParams{};
    std::string TitleId;
    bool _initialized = false;
    std::shared_ptr<PlayFabAuthService> _authService;
    std::shared_ptr<PlayFabCloudSave> _cloudSaveService;
    std::shared_ptr<PlayFabMailboxService> _mailboxService;

    // Raised at the end of every Ensure that got past the login.
    static inline engine::StaticEvent<> OnReady;
    // The choice for the login in progress: social (true) or guest.
    static bool& LinkingSocial();

    // The instance's services; null when the asset is missing.
    static PlayFabAuthService* AuthService();
    static PlayFabCloudSave* CloudSaveService();
    static PlayFabMailboxService* MailboxService();
    static const platform::LoginResult* LoginInfo();
    static platform::DateTime LastCloudSaveUTC();
    static bool LinkedSocial();

    // The back-end routine; `loadCloud` is asked when the login is done, so a caller may still
    // ask for the cloud load while the login runs.
    static engine::Routine<> Ensure(std::function<bool()> loadCloud);
    void ForgetAllCredentials();
    static bool ValidRetryErrorCode(int code);
    // Whether downloaded entries replace the local ones: no local save, the cloud newer than the
    // last local save by more than 10 s, or the login kind changed; never for an empty list.
    static bool ShouldCloudOverride(const std::vector<DataEntry>& data);
    // "PlayFab: " on the error channel, or teal text on the ordinary one.
    static void Log(std::string_view text, bool error = false);

    struct DeviceInfoRecord {
        std::string deviceModel, deviceName, deviceType, deviceUniqueIdentifier;
    };
    static DeviceInfoRecord DeviceInfo();

    void Bind(std::string_view json) override;

  private:
    void _Start();
    // Before an override: the saves folder copied to a dated backup, the newest few kept.
    static void BackUpSaves();
    // After an override: files of save keys the cloud copy lacks are deleted.
    static void DeleteFilesMissingFrom(const std::vector<DataEntry>& data);
};

}  // namespace dusk::play_fab
