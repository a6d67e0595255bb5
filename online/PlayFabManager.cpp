#include "online/PlayFabManager.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "core/save/ICloudSaveQueue.h"
#include "core/save/SaveHealth.h"
#include "core/time/DateTimeManager.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "online/LoginController.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "platform/Record.h"
#include "platform/backend/DeviceId.h"

namespace dusk::play_fab {

namespace {

namespace fs = std::filesystem;
using platform::Preferences;

constexpr int64_t kTicksPerSecond = platform::DateTime::kTicksPerSecond;
constexpr int64_t kTicksPerDay = 86400 * kTicksPerSecond;
constexpr size_t kBackupsKept = 3;

// What the asset file sets.
struct PlayFabAsset {
    std::string TitleId;
    bool GetUserAccountInfo = true;
};
DUSK_RECORD(PlayFabAsset, "PlayFabManager+PlayFabAsset", (), (TitleId, GetUserAccountInfo))

}  // namespace

PlayFabManager::PlayFabManager()
    : _authService(std::make_shared<PlayFabAuthService>()),
      _cloudSaveService(std::make_shared<PlayFabCloudSave>()),
      _mailboxService(std::make_shared<PlayFabMailboxService>()) {}

void PlayFabManager::Bind(std::string_view json) {
    PlayFabAsset values{TitleId, InfoRequestParams.accountInfo};
    platform::json::Read(json, values);
    TitleId = std::move(values.TitleId);
    InfoRequestParams.accountInfo = values.GetUserAccountInfo;
}

bool& PlayFabManager::LinkingSocial() {
    static engine::ProcessValue<bool> linking;
    return *linking;
}

PlayFabAuthService* PlayFabManager::AuthService() {
    PlayFabManager* m = Instance();
    return m ? m->_authService.get() : nullptr;
}

PlayFabCloudSave* PlayFabManager::CloudSaveService() {
    PlayFabManager* m = Instance();
    return m ? m->_cloudSaveService.get() : nullptr;
}

PlayFabMailboxService* PlayFabManager::MailboxService() {
    PlayFabManager* m = Instance();
    return m ? m->_mailboxService.get() : nullptr;
}

const platform::LoginResult* PlayFabManager::LoginInfo() {
    PlayFabAuthService* auth = AuthService();
    return auth && auth->LoginResult ? &*auth->LoginResult : nullptr;
}

platform::DateTime PlayFabManager::LastCloudSaveUTC() {
    return PlayFabCloudSave::LastModifiedUTC();
}

bool PlayFabManager::LinkedSocial() {
    const Authtypes t = PlayFabAuthService::AuthType();
    return t == Authtypes::Google || t == Authtypes::Apple;
}

void PlayFabManager::_Start() {
    // The first call opens the back end (the embedded one makes its file here).
    platform::GameBackend::Instance();
    _authService = std::make_shared<PlayFabAuthService>(InfoRequestParams, TitleId);
    _cloudSaveService = std::make_shared<PlayFabCloudSave>();
    _mailboxService = std::make_shared<PlayFabMailboxService>();
    _initialized = true;
}

engine::Routine<> PlayFabManager::Ensure(std::function<bool()> loadCloud) {
    PlayFabManager* m = Instance();
    if (!m) co_return;
    if (!m->_initialized) m->_Start();
    // Kept alive for this routine, even if the credentials are forgotten meanwhile.
    std::shared_ptr<PlayFabAuthService> auth = m->_authService;
    co_await auth->EnsureLogin(LinkingSocial());
    if (auth->Authenticating != OperationState::Success &&
        !platform::GameBackend::Instance().IsLoggedIn())
        co_return;
    if (loadCloud && loadCloud()) {
        std::shared_ptr<PlayFabCloudSave> cloud = m->_cloudSaveService;
        co_await cloud->EnsureLoad();
        std::vector<DataEntry> entries = cloud->Data();
        if (ShouldCloudOverride(entries)) {
            Log("Overriding from cloud");
            BackUpSaves();
            DataManager::OverrideEntries(entries);
            DataManager::SaveAll();
            DeleteFilesMissingFrom(entries);
        }
        // Decided: a refused upload weighs only on the decision after it.
        if (cloud->Downloaded() && PlayFabCloudSave::CloudMovedOn()) {
            Preferences::Delete(PlayFabCloudSave::kCloudMovedOnKey);
            Preferences::Flush();
        }
        m->_mailboxService->LoadMailbox();
    }
    OnReady.Raise();
}

void PlayFabManager::ForgetAllCredentials() {
    Log("ForgetAllCredentials");
    _cloudSaveService->Reset();
    _mailboxService->Reset();
    _authService->Reset();
}

bool PlayFabManager::ValidRetryErrorCode(int code) {
    Log(fmt::format("ValidRetryErrorCode: {}", code));
    return PlayFabCloudSave::ValidRetryErrorCode(code);
}

bool PlayFabManager::ShouldCloudOverride(const std::vector<DataEntry>& data) {
    const int64_t lastSaved = DateTimeManager::ToTicks(DataManager::LastSaved());
    // Ticks against ticks: the stored kinds may differ and do not count.
    const int64_t cloud = PlayFabCloudSave::LastModifiedUTC().ticks;
    // A save that began by setting a damaged file aside is no save to keep over the cloud's.
    // Nor is one whose upload was refused because another folder's cloud copy is newer.
    const bool noLocalSave = lastSaved < platform::DateTime::Min().ticks + kTicksPerDay ||
                             save_health::LostARecordAtLoad() || PlayFabCloudSave::CloudMovedOn();
    const bool cloudNewer = !noLocalSave && cloud > lastSaved + 10 * kTicksPerSecond;
    constexpr int32_t kUnreadable = -1;
    const int32_t stored = Preferences::Has(LoginController::LinkingSocialKey)
                               ? Preferences::GetInt(LoginController::LinkingSocialKey, kUnreadable)
                               : kUnreadable;
    const bool choiceChanged = stored == kUnreadable || (stored != 0) != LinkingSocial();
    return (noLocalSave || cloudNewer || choiceChanged) && !data.empty();
}

void PlayFabManager::Log(std::string_view text, bool error) {
    if (error)
        engine::Log::Error("PlayFab: {}", text);
    else
        engine::Log::Info("<color=teal>PlayFab: {} </color>", text);
}

PlayFabManager::DeviceInfoRecord PlayFabManager::DeviceInfo() {
    DeviceInfoRecord info;
    utsname u{};
    if (::uname(&u) == 0) {
        info.deviceModel = u.machine;
        info.deviceType = fmt::format("{} {}", u.sysname, u.release);
    }
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) == 0) info.deviceName = host;
    try {
        info.deviceUniqueIdentifier = platform::DeviceIdentifier();
    } catch (const std::exception& e) {
        Log(fmt::format("no device identifier: {}", e.what()), true);
    }
    return info;
}

void PlayFabManager::BackUpSaves() {
    const fs::path saves = DataManager::CurrentPath();
    const fs::path backups = platform::DataFolder::PathOf("SaveBackups");
    std::error_code ec;
    if (!fs::exists(saves, ec)) return;
    const std::string stamp = fmt::format("{:%Y%m%d-%H%M%S}", fmt::gmtime(std::time(nullptr)));
    fs::path target = backups / stamp;
    for (int n = 2; fs::exists(target, ec); ++n) target = backups / fmt::format("{}-{}", stamp, n);
    fs::create_directories(target, ec);
    if (!ec) fs::copy(saves, target, fs::copy_options::recursive, ec);
    if (ec) {
        Log(fmt::format("cannot back up the saves before the override: {}", ec.message()), true);
        return;
    }
    Log("Saves backed up to " + target.filename().string());
    std::vector<fs::path> kept;
    for (const auto& e : fs::directory_iterator(backups, ec))
        if (e.is_directory()) kept.push_back(e.path());
    std::sort(kept.begin(), kept.end());
    while (kept.size() > kBackupsKept) {
        fs::remove_all(kept.front(), ec);
        kept.erase(kept.begin());
    }
}

void PlayFabManager::DeleteFilesMissingFrom(const std::vector<DataEntry>& data) {
    const DataManager* dm = DataManager::Instance();
    if (!dm) return;
    for (const std::string& key : dm->Keys) {
        const bool inCloud = std::any_of(
            data.begin(), data.end(), [&](const DataEntry& e) { return e.Key == key && e.Data; });
        if (inCloud) continue;
        std::error_code ec;
        if (fs::remove(fs::path(DataManager::CurrentPath()) / key, ec))
            Log("Deleted " + key + ", which the cloud copy does not hold");
    }
}

// --- the cloud copy following the local saves

namespace {
// Asks for the cloud-save service, which loads the manager's asset on first use; registered
// when the program starts, so the save store reaches the asset at the moment it always did.
class CloudSaveQueue final : public ICloudSaveQueue {
  public:
    CloudSaveQueue() { Register(this); }

    void QueueSave() override {
        if (PlayFabCloudSave* cloud = PlayFabManager::CloudSaveService()) cloud->QueueSave();
    }
};

CloudSaveQueue cloudSaveQueue;
}  // namespace

}  // namespace dusk::play_fab
