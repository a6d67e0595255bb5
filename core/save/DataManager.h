#pragma once
// The game's only local persistence. Each save provider (core/save/SaveProviders.h) has a fixed
// key; the store keeps one entry per key in memory, one file per key under "<data>/Saves/", and
// a queue of records handed over since they were last written. Features hand a changed record
// to Enqueue; the save pump starts the write of one queued key per frame with StartQueuedSave.
// Records are encoded on the main thread and written by the platform's writer thread; results
// come back to the main thread (CollectSaves), so the queue and the stamps change only there.
// The queue is copied into the preferences ("lost_saves") when the application quits and replayed
// before anything is loaded at the next start. Every write stamps "lastSaved" and asks the cloud
// save for an upload.
//
// Keys are file names, so only keys of the provider list are ever written or restored, and no
// key may hold a path separator or "..". Save files, "lost_saves" and the cloud file are read
// by the save stream's reader, which builds only registered record classes.
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/save/DataEntry.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/time/DateTimeManager.h"
#include "engine/Event.h"
#include "engine/Routine.h"
#include "platform/Values.h"

namespace dusk {

class IDataProvider;

class DataManager : public ScriptableSingletonManager<DataManager> {
  public:
    using QueueMap = platform::Dictionary<std::string, platform::Object>;

    // All entries were (re)loaded or replaced.
    static inline engine::StaticEvent<> OnLoad;
    // A record was accepted by Enqueue.
    static inline engine::StaticEvent<> OnQueue;

    static constexpr std::array<std::string_view, 5> ObsoleteKeys = {
        "drops", "weeklyQuests.save", "dailyQuests.save", "achievementQuests.save", "wave.save"};
    // Nothing reads it.
    static constexpr int CallbackOrder = 0;

    // Per key, the latest record enqueued and not yet written, in the order first queued. Only
    // Enqueue, the writes and the operations below change it.
    static const QueueMap& Queue() { return PendingQueue(); }
    static bool HasQueued() { return !Queue().empty(); }
    // The key written next: the first of the queue; none when nothing waits.
    static std::optional<std::string> NextQueuedKey();
    // Drops every pending record unwritten; the entries keep them. The game never calls it:
    // tests and benchmarks start from an empty queue with it.
    static void DiscardQueue();

    // The in-memory entry of every loaded or enqueued key.
    std::vector<DataEntry> Entries;
    // Every known save key (OnValidate).
    std::vector<std::string> Keys;

    size_t EntryCount() const { return Entries.size(); }
    size_t KeyCount() const { return Keys.size(); }
    // The persistent data folder followed by "/Saves/".
    static std::string CurrentPath();
    // The time of the last write; the smallest date-time before any.
    static DateTime LastSaved();

    // Hands over a changed record. Null records and keys outside the key list are refused.
    static void Enqueue(std::string_view key, platform::Object data);
    // The record of the provider's key, or null.
    static platform::Object LoadSave(const IDataProvider& provider);
    // A copy of the entries whose key is not obsolete (what the cloud uploads).
    static std::vector<DataEntry> Data();
    // Replaces every entry (after a cloud download); entries without a record are dropped.
    // Files are not written here: the caller runs SaveAll next.
    static void OverrideEntries(std::vector<DataEntry> overrideData);
    // Writes one key's entry to its file and waits for it (at most kFlushLimit), then stamps
    // "lastSaved" and requests a cloud upload. False when the write was refused or failed: then
    // nothing is stamped or requested.
    static bool SaveEntry(std::string_view key);
    // SaveEntry for a queued key, dropping it from the queue only once it is on disk, so a
    // failed write is tried again on the next pass.
    static bool SaveQueuedEntry(std::string_view key);
    // The save pump's form of SaveQueuedEntry: encodes the entry and hands the bytes to the
    // writer thread without waiting. The key stays queued until CollectSaves learns that its
    // file is on disk (and longer when it was enqueued again meanwhile). False when the write
    // was refused.
    static bool StartQueuedSave(std::string_view key);
    // Applies the results of finished writes, in the order they were started: "Saved" is
    // logged, "lastSaved" stamped and a cloud upload requested for each one on disk; a failed
    // one is logged and its key stays queued. A seeded run waits for the writer first, so a
    // replay takes every result on the same frame.
    static void CollectSaves();
    // Writes started and not yet collected.
    static bool SavesInFlight();
    // Waits up to `limit` for the writer to finish, then collects. False, with a log line, when
    // writes were still unfinished.
    static bool FlushSaves(std::chrono::milliseconds limit = kFlushLimit);
    static constexpr std::chrono::milliseconds kFlushLimit{5000};
    // Writes the entries of `keys` as one change: after a crash at any moment, the next load
    // finds all of them new or all of them old. Each record goes to "<key>.commit" first, then
    // a journal ("commit.journal") naming the keys; only then are the files renamed into place
    // and the journal removed. A load finishes a journal it finds before anything else. The
    // keys leave the queue, "lastSaved" is stamped and a cloud upload requested. False, with
    // a log line, when the change could not be made whole (a write still running, a file that
    // cannot be written): the records then stay queued.
    static bool CommitTogether(const std::vector<std::string>& keys);
    static constexpr std::string_view kCommitJournal = "commit.journal";
    static constexpr std::string_view kCommitSuffix = ".commit";
    // Where a commit can be cut short; tests stop it there as a kill would.
    enum class CommitStep { TemporariesWritten, JournalWritten, OneRenamed, AllRenamed };
    // Tests only: returns true to stop the commit at that step, leaving the disk as it is.
    static inline std::function<bool(CommitStep)> CommitCut;
    // SaveEntry for every key of Keys, in order.
    static void SaveAll();
    // SaveAll when `path` is not empty (the path itself is not used).
    static void SaveToFolder(std::string_view path);
    // Copies the queue into the preferences store and flushes it (called at quit).
    static void SaveQueue();
    // Every local save file is deleted, the queue emptied, and the empty store loaded.
    static void DeleteAllData();
    // A key's stored record cannot be used (`why`): its file is kept as "<key>.unreadable",
    // the entry left without a record, and the reason logged.
    static void SetAside(std::string_view key, std::string_view why);
    static bool Obsolete(std::string_view key);
    // Whether `key` can name a save file: not empty, no path separator, no "..".
    static bool IsFileKey(std::string_view key);

    // Restores the queue, then loads every save file, in one frame. Temporary files that
    // interrupted writes left in the saves folder are removed first.
    void Load();
    // The same spread over frames, one file per frame (the start-up form).
    engine::Routine<> LoadRoutine();
    // Reads a gzip file of all entries (a plain one is read too) and overrides the entries
    // with it. False, and a red log line, when it cannot be read.
    bool LoadCloudSaveFile(const std::string& path);
    // Writes all entries as one gzip file, atomically; throws when that fails.
    void SaveCloudSaveFile(const std::string& path);
    // Rebuilds the keys and reloads.
    void Reset();
    // Key discovery: the keys of every declared provider, obsolete and unusable ones dropped.
    void OnValidate();

    void OnEnable() override;

    static void Log(std::string_view text);
    static void LogError(std::string_view text);

  private:
    static QueueMap& PendingQueue();
    struct Started {
        bool ok = true;
        uint64_t ticket = 0;  // 0: nothing was handed to the writer
    };
    static Started StartSave(std::string_view key, bool queued);
    static Started StartQueued(std::string_view key);
    // Collects, and gives whether the write of `started` reached the disk.
    static bool WaitForSave(Started started);
    // Waits up to `wait` (0: not at all) for the writer, then applies the finished writes;
    // gives each as its ticket and whether it is on disk.
    static std::vector<std::pair<uint64_t, bool>> Finish(std::chrono::milliseconds wait);
    bool IsKey(std::string_view key) const;
    DataEntry* FindEntry(std::string_view key);
    // Replays "lost_saves", except the keys a finished journal just wrote (its records are
    // newer than any copy kept before the commit began).
    void RestoreQueue(const std::vector<std::string>& committed = {});
    // Finishes the journal a cut commit left, or clears what a commit cut before its journal
    // left. The keys written.
    std::vector<std::string> RecoverCommit();
    // Creates the saves folder when missing and clears what interrupted writes left in it.
    void PrepareFolder();
    void LoadLocalFolder(const std::string& path);
    engine::Routine<> LoadLocalFolderRoutine(std::string path);
    void LoadLocalFile(const std::string& path);
    // Entries of keys still queued show the queued record, not an older file.
    void ApplyQueue();
};

}  // namespace dusk
