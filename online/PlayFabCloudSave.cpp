/*
 * Keeps the game's save entries in one cloud file of the logged-in player. Load lists and fetches
 * the files, after which Data decodes the entries; Save asks for an upload address, puts the
 * payload there and finalizes it. Each step starts the next from a callback, and Wait polls
 * LoadingState or UploadingState to retry or finish. GlobalFileLock counts the holds of the
 * running operation, so a load and an upload exclude each other, and epoch_ marks answers that
 * came too late. No upload starts until a download has succeeded since the last Reset.
 */
#include "online/PlayFabCloudSave.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/save/DataManager.h"
#include "online/LoginController.h"
#include "online/PlayFabManager.h"
#include "platform/Gzip.h"
#include "platform/Nrbf.h"
#include "platform/Preferences.h"

namespace dusk::play_fab {

namespace {
using platform::Preferences;

void Log(std::string_view text, bool error = false) { PlayFabManager::Log(text, error); }

platform::GameBackend& Backend() { return platform::GameBackend::Instance(); }

// Without an auth service the key is empty, as it is before a login.
platform::EntityKey Entity() {
    PlayFabAuthService* auth = PlayFabManager::AuthService();
    return auth ? auth->Entity() : platform::EntityKey{};
}

const std::vector<std::string>& CloudFile() {
    static const std::vector<std::string> names{PlayFabCloudSave::kFileName};
    return names;
}
}  // namespace

namespace {
// The whole text has to be one number: an absent value, "12x" or a number FromBinary rejects gives
// the minimum date, so callers need no error path.
platform::DateTime StoredTime(const char* key) {
    const std::string text = Preferences::GetString(key);
    int64_t raw = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), raw);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size())
        return platform::DateTime::Min();
    try {
        return platform::DateTime::FromBinary(raw);
    } catch (const std::exception&) {
        return platform::DateTime::Min();
    }
}

// Writes the date's binary form as decimal text, the form StoredTime parses, and saves the store
// at once.
void StoreTime(const char* key, platform::DateTime value) {
    Preferences::SetString(key, std::to_string(value.ToBinary()));
    Preferences::Flush();
}
}  // namespace

platform::DateTime PlayFabCloudSave::LastModifiedUTC() { return StoredTime(kLastModifiedKey); }

void PlayFabCloudSave::SetLastModifiedUTC(platform::DateTime value) {
    StoreTime(kLastModifiedKey, value);
}

// The cloud time the local saves stand on. A download sets this and LastModifiedUTC to the same
// time; a finished upload moves just this one.
platform::DateTime PlayFabCloudSave::BaseUTC() { return StoredTime(kBaseKey); }

// Set by Refused and kept in the preferences, so it outlives a restart. Reset does not clear it.
bool PlayFabCloudSave::CloudMovedOn() { return Preferences::GetInt(kCloudMovedOnKey, 0) == 1; }

// Failure uses this to choose between Retry, which Wait acts on, and Failed.
bool PlayFabCloudSave::ValidRetryErrorCode(int code) {
    static constexpr int kRetry[] = {1123, 1127, 1133, 1199, 1287, 1342};
    return std::find(std::begin(kRetry), std::end(kRetry), code) != std::end(kRetry);
}

// Takes the first hold if nothing is running. When refused, it marks the caller's state Failed, so
// that a routine waiting on that state ends.
bool PlayFabCloudSave::TakeLock(OperationState& state) {
    if (GlobalFileLock != 0) {
        Log(kRefusal, true);
        state = OperationState::Failed;
        return false;
    }
    GlobalFileLock = 1;
    state = OperationState::Pending;
    return true;
}

void PlayFabCloudSave::Load() {
    if (!TakeLock(LoadingState)) return;
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    // Kept by the callbacks and compared on arrival. A callback with an old epoch returns before
    // it touches the lock or a state, since both may already belong to a newer operation.
    const uint64_t epoch = epoch_;
    Backend().GetFiles(Entity()).Then([weak, epoch](const auto& done) {
        auto self = weak.lock();
        if (!self || !self->Current(epoch)) return;
        const auto& answer = done.Get();
        if (!answer.ok()) {
            self->Failure(answer.error);
            return;
        }
        const auto& files = *answer.value;
        Log(fmt::format("Loading {} files", files.size()));
        self->_entityFileData.clear();
        for (const auto& file : files) {
            // A listed file without a body yet; Data treats it like a missing one until LoadFile
            // fills it in.
            self->_entityFileData[file.name] = std::nullopt;
            self->LoadFile(file, epoch);
        }
        // The list request's own hold goes last, after each file has taken one. With two files the
        // lock runs 1, 2, 3, then 2 here, and the transfers bring it to 1 and 0.
        self->GlobalFileLock -= 1;
        // With no files there is no transfer to report success, so it is done here. An empty cloud
        // also counts as downloaded, which lets a new account make its first upload.
        if (files.empty()) {
            self->LoadingState = OperationState::Success;
            self->downloaded_ = true;
        }
    });
}

void PlayFabCloudSave::LoadFile(const platform::FileInfo& file, uint64_t epoch) {
    Log("Loading: " + file.name);
    GlobalFileLock += 1;
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    platform::TransferGet(file.downloadAddress).Then([weak, epoch, file](const auto& done) {
        auto self = weak.lock();
        if (!self || !self->Current(epoch)) return;
        const platform::TransferResult& r = done.Get();
        // Released before the result is checked, so a failed transfer gives its hold back too.
        self->GlobalFileLock -= 1;
        if (!r.ok) {
            Log("Failed to Load: " + file.name, true);
            self->LoadingState = OperationState::Failed;
            return;
        }
        Log("Loaded success: " + file.name);
        // The override compares against the cloud save's own time, not another file's.
        if (file.name == kFileName) {
            // Both times come from the file's own record, so the next upload is based on the copy
            // just read.
            SetLastModifiedUTC(file.lastModified);
            StoreTime(kBaseKey, file.lastModified);
        }
        self->_entityFileData[file.name] = r.body;
        // One failed file keeps the whole download failed.
        if (self->GlobalFileLock == 0 && self->LoadingState == OperationState::Pending) {
            self->LoadingState = OperationState::Success;
            self->downloaded_ = true;
        }
    });
}

// The entries as an NRBF stream, then gzip; ReadPayload undoes the two steps in reverse order.
std::vector<uint8_t> PlayFabCloudSave::BuildPayload(const std::vector<DataEntry>& entries) {
    const std::vector<uint8_t> stream = platform::nrbf::Write(entries);
    return platform::GzipCompress(stream);
}

// Takes both a compressed and a plain NRBF file. A failure while inflating, including output above
// kMaxPayloadBytes, or while reading the inflated stream leads to a second read of the raw bytes;
// if that throws too, the exception reaches the caller.
std::vector<DataEntry> PlayFabCloudSave::ReadPayload(std::span<const uint8_t> bytes) {
    try {
        const std::vector<uint8_t> inflated = platform::GzipDecompress(bytes, kMaxPayloadBytes);
        return platform::nrbf::Read<std::vector<DataEntry>>(inflated);
    } catch (const std::exception&) {
        return platform::nrbf::Read<std::vector<DataEntry>>(bytes);
    }
}

// Empty for a file that is absent, not yet fetched or unreadable, so an empty answer does not by
// itself mean that the cloud save has no entries.
std::vector<DataEntry> PlayFabCloudSave::Data() const {
    auto it = _entityFileData.find(kFileName);
    if (it == _entityFileData.end() || !it->second) return {};
    std::vector<DataEntry> entries;
    try {
        entries = ReadPayload(*it->second);
    } catch (const std::exception& e) {
        Log(fmt::format("cloud-save is unreadable: {}", e.what()), true);
        return {};
    }
    // The file is outside input: only keys of this game's saves are taken.
    const DataManager* dm = DataManager::Instance();
    // Without a DataManager there is no key list and each entry is dropped. The log shows a
    // dropped key just when it has the form of a file key and at most 64 characters; otherwise it
    // shows "?", which keeps arbitrary file content out of the log.
    std::erase_if(entries, [dm](const DataEntry& e) {
        const bool known =
            dm && std::find(dm->Keys.begin(), dm->Keys.end(), e.Key) != dm->Keys.end();
        if (!known)
            Log(fmt::format("cloud-save: dropped the entry \"{}\", not a save key",
                            DataManager::IsFileKey(e.Key) && e.Key.size() <= 64 ? e.Key : "?"),
                true);
        return !known;
    });
    return entries;
}

void PlayFabCloudSave::Save() {
    // Counts the calls, including those that return below without uploading.
    ++Uploads;
    if (!LoginController::LoggedIn()) return;
    if (!downloaded_) {
        // Uploading now would replace the cloud progress this login could not read.
        if (!refusalLogged_) Log("Save: no upload before this login's download succeeded", true);
        // Logged once until Reset, as Save may be called many times in this condition.
        // UploadingState is left as it was.
        refusalLogged_ = true;
        return;
    }
    if (!TakeLock(UploadingState)) return;
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    const uint64_t epoch = epoch_;
    Backend().BeginUpload(Entity(), CloudFile()).Then([weak, epoch](const auto& done) {
        auto self = weak.lock();
        if (!self || !self->Current(epoch)) return;
        const auto& answer = done.Get();
        if (!answer.ok()) {
            // An earlier upload of the file is still open at the back end. It is aborted first,
            // and the abort ends in Retry so that Wait calls Save again.
            if (answer.error.code == platform::backend_code::kFileOperationPending)
                self->AbortPending(epoch);
            else
                self->Failure(answer.error);
            return;
        }
        if (answer.value->empty()) {
            self->Failure({platform::backend_code::kInvalidRequest, "no upload address"});
            return;
        }
        // One file name was requested, so the first address is the one to use.
        self->Put(answer.value->front(), epoch);
    });
}

void PlayFabCloudSave::Put(const platform::UploadDetail& detail, uint64_t epoch) {
    GlobalFileLock += 1;
    std::vector<uint8_t> payload;
    try {
        // The entries are collected now, when the address has arrived, so changes made since Save
        // was called are included.
        payload = BuildPayload(DataManager::Data());
    } catch (const std::exception&) {
        Log("Failed generate payload", true);
        UploadingState = OperationState::Failed;
        // Both holds go: the payload's and the begin request's.
        GlobalFileLock -= 2;
        return;
    }
    Queue = 0;
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    platform::TransferPut(detail.uploadAddress, std::move(payload))
        .Then([weak, epoch](const auto& done) {
            auto self = weak.lock();
            if (!self || !self->Current(epoch)) return;
            const platform::TransferResult& r = done.Get();
            if (!r.ok) {
                Log(std::string("Failed to upload: ") + kFileName, true);
                Log(r.error, true);
                self->UploadingState = OperationState::Failed;
                self->GlobalFileLock -= 1;
                return;
            }
            self->Finalize(epoch);
        });
    // Drops the begin request's hold and leaves one for the transfer: 1 on entry, 2 while the
    // payload is built and sent, 1 from here. The transfer's callback releases that one on failure
    // or passes it on to Finalize.
    GlobalFileLock -= 1;
}

// Waits for a call that has no result to read, then sets UploadingState to the given state and
// releases the last hold. An error goes to Failure, which releases the hold itself.
void PlayFabCloudSave::Finish(platform::BackendCall<platform::Done> call, uint64_t epoch,
                              OperationState state) {
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    call.Then([weak, epoch, state](const auto& done) {
        auto self = weak.lock();
        if (!self || !self->Current(epoch)) return;
        const auto& answer = done.Get();
        if (!answer.ok()) {
            self->Failure(answer.error);
            return;
        }
        if (state == OperationState::Success) Log(std::string("File upload success: ") + kFileName);
        self->UploadingState = state;
        self->GlobalFileLock -= 1;
    });
}

// Makes the uploaded bytes the current cloud copy. BaseUTC goes along so that the back end can
// refuse with kStaleUpload when its copy is newer. The transfer's hold is replaced by one for this
// request: 1, 2, 1, and 0 once the answer is handled.
void PlayFabCloudSave::Finalize(uint64_t epoch) {
    GlobalFileLock += 1;
    std::weak_ptr<PlayFabCloudSave> weak = weak_from_this();
    Backend()
        .FinalizeUpload(Entity(), CloudFile(), BaseUTC())
        .Then([weak, epoch](const auto& done) {
            auto self = weak.lock();
            if (!self || !self->Current(epoch)) return;
            const auto& answer = done.Get();
            if (!answer.ok()) {
                if (answer.error.code == platform::backend_code::kStaleUpload)
                    self->Refused(answer.error);
                else
                    self->Failure(answer.error);
                return;
            }
            // The next upload stands on this one.
            StoreTime(kBaseKey, *answer.value);
            Log(std::string("File upload success: ") + kFileName);
            self->UploadingState = OperationState::Success;
            self->GlobalFileLock -= 1;
        });
    GlobalFileLock -= 1;
}

void PlayFabCloudSave::Refused(const platform::BackendError& error) {
    // Another data folder of this account saved after the copy these saves stand on: its copy
    // is kept, and taken here at the next login; retrying would only be refused again.
    Log(fmt::format("Upload refused, the cloud copy is newer than this save's: {}", error.Report()),
        true);
    // Saved to the store before the new login starts, so the mark is there when that login or a
    // later start of the game reads it.
    Preferences::SetInt(kCloudMovedOnKey, 1);
    Preferences::Flush();
    UploadingState = OperationState::Failed;
    // Released before Relogin, so this upload does not block the download of the new login.
    GlobalFileLock -= 1;
    LoginController::Relogin();
}

// UploadingState stays Pending until the abort is answered, then becomes Retry, which has Wait
// start a whole new upload.
void PlayFabCloudSave::AbortPending(uint64_t epoch) {
    GlobalFileLock += 1;
    Finish(Backend().AbortUpload(Entity(), CloudFile()), epoch, OperationState::Retry);
    GlobalFileLock -= 1;
}

// Releases the failed request's hold. While others remain the state is left alone; the last one
// out decides it.
void PlayFabCloudSave::Failure(const platform::BackendError& error) {
    Log(error.Report(), true);
    GlobalFileLock -= 1;
    if (GlobalFileLock != 0) return;
    // A code outside the retry list ends the operation, so nothing waits on it for ever.
    const OperationState next =
        ValidRetryErrorCode(error.code) ? OperationState::Retry : OperationState::Failed;
    // Counted here, so the first retryable failure after Wait's reset makes it 1 and the wait 2
    // seconds, the next one 4.
    if (next == OperationState::Retry) _retries += 1;
    // Loading and uploading share the lock, so the one that is Pending is the one that failed.
    if (LoadingState == OperationState::Pending)
        LoadingState = next;
    else if (UploadingState == OperationState::Pending)
        UploadingState = next;
}

engine::Routine<> PlayFabCloudSave::EnsureLoad() { return Wait(true); }

engine::Routine<> PlayFabCloudSave::EnsureSave() { return Wait(false); }

engine::Routine<> PlayFabCloudSave::Wait(bool load) {
    const char* name = load ? "EnsureLoad" : "EnsureSave";
    // Keeps the object alive across the waits; the reference to its state taken below would dangle
    // otherwise.
    auto self = shared_from_this();
    if (load) {
        // A load takes over from whatever is running. Zeroing the lock and raising the epoch
        // belong together: the dropped callbacks never release their holds, and without the new
        // epoch they would push the count below zero.
        GlobalFileLock = 0;
        // Whatever was in flight is cut off: its answers are dropped, and an upload cut off
        // ends failed, so the save trigger starts a new one.
        ++epoch_;
        if (UploadingState == OperationState::Pending) UploadingState = OperationState::Failed;
    }
    Log(name);
    if (!Backend().IsLoggedIn()) {
        Log(load ? "Not logged in! Can't Load" : "Not logged in! Can't Save");
        co_return;
    }
    OperationState& state = load ? LoadingState : UploadingState;
    if (load)
        Load();
    else
        Save();
    // Each EnsureLoad or EnsureSave starts with a full set of tries.
    _retries = 0;
    for (;;) {
        if (state == OperationState::Retry) {
            if (_retries < kMaxRetries) {
                Log(fmt::format("{}: Retrying.. ({})", name, _retries));
                co_await engine::Seconds(std::pow(2.0, _retries));
                if (load)
                    Load();
                else
                    Save();
                co_await engine::Seconds(0.5);
                continue;
            }
            Log(fmt::format("{}: Too many tries ({})", name, _retries));
            // Falls through to the Failed branch, which logs and ends the routine.
            state = OperationState::Failed;
        }
        if (state == OperationState::Success) {
            Log(fmt::format("{}: Success", name));
            co_return;
        }
        if (state == OperationState::Failed) {
            Log(fmt::format("{}: Failed", name), true);
            co_return;
        }
        // A save refused before the download leaves no state to wait on.
        if (!load && state != OperationState::Pending) co_return;
        co_await engine::Seconds(0.5);
    }
}

void PlayFabCloudSave::Reset() {
    Log("Reset");
    // Cuts off the running callbacks, which is what allows the lock to be set to 0 further down.
    ++epoch_;
    _entityFileData.clear();
    LoadingState = OperationState::None;
    UploadingState = OperationState::None;
    _retries = 0;
    GlobalFileLock = 0;
    // The next login has to download before Save uploads again, so one account's local progress
    // cannot replace a cloud copy that has not been read.
    downloaded_ = false;
    refusalLogged_ = false;
    // With both keys gone, LastModifiedUTC and BaseUTC answer the minimum date until a download or
    // an upload stores a time again.
    Preferences::Delete(kLastModifiedKey);
    Preferences::Delete(kBaseKey);
    Preferences::Flush();
}

}  // namespace dusk::play_fab
