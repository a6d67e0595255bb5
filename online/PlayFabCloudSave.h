#pragma once
// The cloud save: all save entries as one gzip entity file "cloud-save" of the logged-in
// player. Downloads fill the file map and stamp "cloud_last_modified"; uploads send
// DataManager::Data. GlobalFileLock counts the file operations in flight: one download or one
// upload at a time. An upload is refused until a download of this login succeeded, so a failed
// or offline download never replaces the player's cloud progress, and each upload names the
// cloud copy it was made from, so one made from an older copy than the stored one is refused
// (another data folder saved meanwhile) and that copy is taken at the next login. Answers of
// operations cut off by Reset or EnsureLoad are ignored.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/DataEntry.h"
#include "engine/Routine.h"
#include "online/OperationState.h"
#include "platform/Values.h"
#include "platform/backend/GameBackend.h"

namespace dusk::play_fab {

class PlayFabCloudSave : public std::enable_shared_from_this<PlayFabCloudSave> {
  public:
    static constexpr const char* kFileName = "cloud-save";
    static constexpr const char* kLastModifiedKey = "cloud_last_modified";
    // The modified time of the cloud copy the local saves stand on: the one downloaded last or
    // uploaded last. An upload made on an older one is refused by the back end.
    static constexpr const char* kBaseKey = "cloud_upload_base";
    // Set when an upload was refused for a newer cloud copy: that copy is taken at the next
    // login by the override rule.
    static constexpr const char* kCloudMovedOnKey = "cloud_moved_on";
    static constexpr int kMaxRetries = 6;
    // The inflated file is read up to this size.
    static constexpr size_t kMaxPayloadBytes = 32u << 20;
    static constexpr const char* kRefusal =
        "This example overly restricts file operations for safety. Careful consideration must be "
        "made when doing multiple file operations in parallel to avoid conflict.";

    int _retries = 0;
    int GlobalFileLock = 0;
    std::map<std::string, std::optional<std::vector<uint8_t>>> _entityFileData;
    OperationState LoadingState = OperationState::None;
    OperationState UploadingState = OperationState::None;
    int Queue = 0;
    // Save calls so far, refused ones included (the save pump's tests count them).
    int Uploads = 0;

    bool Uploading() const { return UploadingState == OperationState::Pending; }
    // The stored time of the file downloaded last; the minimum date when none is readable.
    static platform::DateTime LastModifiedUTC();
    static void SetLastModifiedUTC(platform::DateTime value);
    static platform::DateTime BaseUTC();
    // An upload of this folder was refused since the last override decision.
    static bool CloudMovedOn();
    // A download of this login succeeded (an empty list counts).
    bool Downloaded() const { return downloaded_; }

    void Load();
    engine::Routine<> EnsureLoad();
    // The entries of the downloaded "cloud-save": gzip or plain, only registered record classes
    // and save keys; empty for a missing or unreadable file.
    std::vector<DataEntry> Data() const;
    void Save();
    engine::Routine<> EnsureSave();
    void QueueSave() { ++Queue; }
    void Reset();
    static bool ValidRetryErrorCode(int code);

    // The upload's payload: gzip of the serialized entries.
    static std::vector<uint8_t> BuildPayload(const std::vector<DataEntry>& entries);
    // Reads a payload (gzip or plain); throws on anything else.
    static std::vector<DataEntry> ReadPayload(std::span<const uint8_t> bytes);

  private:
    bool Current(uint64_t epoch) const { return epoch == epoch_; }
    // Takes the idle lock for an operation whose state is `state`; a held lock refuses it.
    bool TakeLock(OperationState& state);
    void LoadFile(const platform::FileInfo& file, uint64_t epoch);
    void Put(const platform::UploadDetail& detail, uint64_t epoch);
    void Finalize(uint64_t epoch);
    void Refused(const platform::BackendError& error);
    void AbortPending(uint64_t epoch);
    // Ends the upload in `state` once `call` succeeds, releasing the hold it took.
    void Finish(platform::BackendCall<platform::Done> call, uint64_t epoch, OperationState state);
    void Failure(const platform::BackendError& error);
    engine::Routine<> Wait(bool load);

    uint64_t epoch_ = 0;
    bool downloaded_ = false;
    bool refusalLogged_ = false;
};

}  // namespace dusk::play_fab
