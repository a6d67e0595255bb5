#pragma once
// The back end that runs inside the game: no server, no port. Its data is one SQLite file,
// "backend.sqlite", in the folder of the setting DUSK_BACKEND_DIR or else in "<data>/Backend/",
// opened by the first call; two data folders that name one folder share its accounts. Every call
// runs on one worker thread with the only connection, in the order of the calls; the answers
// are handed to the main thread at frame starts, so no frame waits on the database (a seeded
// run waits, to keep its replay). The destructor ends the worker after the calls still queued.
// Credentials are kept only as digests, files are rows by entity and name (never a path), every
// statement is prepared, and file addresses are of its own scheme with one-time tokens. Tests
// inject errors and latency.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend/GameBackend.h"

namespace dusk::platform {

class EmbeddedBackend : public GameBackend {
  public:
    static constexpr const char* kFolderSetting = "DUSK_BACKEND_DIR";
    // Headless tests of the whole game: "Download,GetFiles=1123" fails those calls every time
    // (with the code, or without one for transfers).
    static constexpr const char* kFaultsSetting = "DUSK_BACKEND_FAULTS";
    static constexpr const char* kScheme = "dusk-backend://";
    static constexpr size_t kMaxFileBytes = 16u << 20;
    static constexpr size_t kMaxFilesPerEntity = 16;
    static constexpr size_t kMaxNameLength = 64;
    static constexpr size_t kMaxEventBytes = 64u << 10;

    // Keeps its file in `folder` (created on first use).
    explicit EmbeddedBackend(std::filesystem::path folder);
    ~EmbeddedBackend() override;
    // The folder of the setting, or "<data>/Backend".
    static std::filesystem::path DefaultFolder();

    BackendCall<LoginResult> LoginWithDevice(const DeviceLogin& device,
                                             const LoginOptions& options) override;
    BackendCall<LoginResult> LoginWithSignInCode(const std::string& code,
                                                 const LoginOptions& options) override;
    // True from the delivery of a successful login until ForgetCredentials.
    bool IsLoggedIn() const override;
    void ForgetCredentials() override;
    std::string TakeStorageNotice() override;
    BackendCall<Done> UpdateStatistic(const std::string& name, int32_t value) override;
    BackendCall<std::vector<FileInfo>> GetFiles(const EntityKey& entity) override;
    BackendCall<std::vector<UploadDetail>> BeginUpload(
        const EntityKey& entity, const std::vector<std::string>& names) override;
    BackendCall<DateTime> FinalizeUpload(const EntityKey& entity,
                                         const std::vector<std::string>& names,
                                         DateTime base) override;
    BackendCall<Done> AbortUpload(const EntityKey& entity,
                                  const std::vector<std::string>& names) override;
    BackendCall<Done> WritePlayerEvent(const std::string& name, const std::string& body) override;
    BackendCall<Done> DeleteAccount() override;
    BackendCall<std::vector<ItemInstance>> GetUserInventory() override;
    BackendCall<std::vector<CatalogItem>> GetCatalogItems(const std::string& version) override;
    BackendCall<Done> UnlockContainerInstance(const std::string& catalogVersion,
                                              const std::string& instanceId) override;
    bool OwnsAddress(std::string_view address) const override;
    Operation<TransferResult> Download(const std::string& address) override;
    Operation<TransferResult> Upload(const std::string& address,
                                     std::vector<uint8_t> bytes) override;

    // Tests: the next `times` calls named `call` ("LoginWithDevice", "GetFiles", "BeginUpload",
    // "FinalizeUpload", "AbortUpload", "UpdateStatistic", "Download", "Upload" ...) fail with
    // `code` (transfers fail without one).
    void InjectError(const std::string& call, int code, int times = 1);
    // Tests: answers come this many frames after the call (1 by default).
    void SetLatencyFrames(int frames);
    // Takes the faults a kFaultsSetting text names; false for a text it cannot read (then
    // none is taken).
    bool InjectFaults(std::string_view text);
    // Tests: how long a call waits for another program's lock, and a page cap that stands for
    // a full disk (0: none).
    void SetStorageLimits(int busyMs, int maxPages);
    // Tests: the answers the main thread had to wait for (only seeded runs wait).
    size_t MainThreadWaits() const;
    // Tests and tools (they wait for the worker): a statistic of a player, none when never set.
    std::optional<int32_t> Statistic(const std::string& playerId, const std::string& name);
    size_t PlayerEventCount();
    // Tools and tests (they wait for the worker; a database another program holds is waited
    // for too). The accounts, oldest first.
    std::vector<std::string> PlayerIds();
    // Adds or replaces a catalogue item.
    void PutCatalogItem(const std::string& version, const CatalogItem& item);
    // Gives a player an instance of a catalogue item (granted now); its instance id, or none
    // when the player or the item is unknown.
    std::optional<std::string> GrantItem(const std::string& playerId, const std::string& version,
                                         const std::string& itemId);
    // Sets when an account was made; false for an unknown player.
    bool SetAccountCreated(const std::string& playerId, DateTime created);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace dusk::platform
