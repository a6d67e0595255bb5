#include "core/save/DataManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include <fmt/format.h>

#include "core/save/ICloudSaveQueue.h"
#include "core/save/IDataProvider.h"
#include "core/save/SaveHealth.h"
#include "core/save/SaveProviders.h"
#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Time.h"
#include "platform/Base64.h"
#include "platform/DataFolder.h"
#include "platform/FileWriter.h"
#include "platform/Gzip.h"
#include "platform/Nrbf.h"
#include "platform/Preferences.h"

namespace dusk {

namespace fs = std::filesystem;
namespace nrbf = platform::nrbf;
using platform::Preferences;

namespace {

constexpr std::string_view kLostSaves = "lost_saves";
constexpr std::string_view kLastSaved = "lastSaved";

// Failures of loading as a whole go to the log's error level.
void LogLoadError(std::string_view what) {
    engine::Log::Error("<color=red>DataManager: {}</color>", what);
}

// The invariant culture's general date and time: "MM/dd/yyyy HH:mm:ss".
std::string FormatInvariant(DateTime t) {
    using namespace std::chrono;
    const auto day = floor<days>(t);
    const year_month_day ymd{day};
    const hh_mm_ss hms{floor<seconds>(t - day)};
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(ymd.month()),
                       static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                       hms.hours().count(), hms.minutes().count(), hms.seconds().count());
}

std::optional<DateTime> ParseInvariant(const std::string& text) {
    using namespace std::chrono;
    unsigned mo = 0, d = 0, h = 0, mi = 0, s = 0;
    int y = 0, used = 0;
    if (std::sscanf(text.c_str(), "%2u/%2u/%4d %2u:%2u:%2u%n", &mo, &d, &y, &h, &mi, &s, &used) !=
            6 ||
        static_cast<size_t>(used) != text.size())
        return std::nullopt;
    const year_month_day ymd{year{y}, month{mo}, day{d}};
    if (!ymd.ok() || y < 1 || h > 23 || mi > 59 || s > 59) return std::nullopt;
    return DateTime(sys_days{ymd}) + hours(h) + minutes(mi) + seconds(s);
}

// The files of a folder in the order the file system lists them.
std::vector<std::string> FilesOf(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        // A folder under a save's name is listed too: its load sets it aside, so the save can
        // be written again rather than failing at every write.
        if (it->is_regular_file(typeError) || it->is_directory(typeError))
            names.push_back(it->path().filename().string());
    }
    if (ec) throw fs::filesystem_error("cannot list the saves folder", folder, ec);
    return names;
}

// "lost_saves" follows the queue from the first write on: a copy left in the preferences file
// would be replayed over newer saves at the next start.
void KeepQueue() {
    if (DataManager::Queue().empty()) {
        Preferences::Delete(kLostSaves);
        Preferences::Flush();
    } else {
        DataManager::SaveQueue();
    }
}

// The file a key's last write replaced, kept beside it.
constexpr std::string_view kPreviousSuffix = ".previous";
std::string PreviousPath(std::string_view key) {
    return DataManager::CurrentPath() + std::string(key) + std::string(kPreviousSuffix);
}

std::string WithSlash(std::string path) {
    if (!path.ends_with('/')) path += '/';
    return path;
}

// Writes handed to the writer thread and not collected yet, oldest first, and per key the
// count of its Enqueue calls: a key enqueued again while its write ran stays queued.
struct Writes {
    struct InFlight {
        uint64_t ticket = 0;
        std::string key;
        uint64_t serial = 0;
        bool queued = false;  // started for the queue: leaves it once on disk
    };
    std::deque<InFlight> inFlight;
    std::map<std::string, uint64_t, std::less<>> serials;
    // Per key whose last queued write failed: how often in a row, the last reason, and the
    // real time before which the pump leaves it alone.
    struct Failing {
        int failures = 0;
        std::string error;
        double retryAt = 0;
    };
    std::map<std::string, Failing, std::less<>> failing;
    // A commit's journal is on disk and not finished: no file is written before it is, or the
    // next start would roll older records over newer ones.
    bool journalPending = false;

    uint64_t SerialOf(std::string_view key) const {
        const auto it = serials.find(key);
        return it == serials.end() ? 0 : it->second;
    }
};

// A key's file was set aside at the load with no good copy to go on from: the state in
// memory began by losing that record.
bool& LostAtLoad() {
    static engine::ProcessValue<bool> lost;
    return *lost;
}

Writes& WriteState() {
    static engine::ProcessValue<Writes> writes;
    return *writes;
}

// A commit journal: this first line, one key a line, then the last line. A journal is written
// whole (atomically) or not at all; one that does not end so was damaged on disk.
constexpr std::string_view kJournalHead = "saves commit 1";
constexpr std::string_view kJournalEnd = "end";

std::string CommitPath(std::string_view key) {
    return DataManager::CurrentPath() + std::string(key) + std::string(DataManager::kCommitSuffix);
}
std::string JournalPath() {
    return DataManager::CurrentPath() + std::string(DataManager::kCommitJournal);
}

bool Cut(DataManager::CommitStep step) {
    return DataManager::CommitCut && DataManager::CommitCut(step);
}

// Renames every key's "<key>.commit" into place (one a previous pass renamed is gone), then
// removes the journal. Throws when a rename fails; the journal then stays for the next pass.
// False when a test cut it short.
bool RollForward(const std::vector<std::string>& keys, bool cuttable) {
    bool first = true;
    for (const std::string& key : keys) {
        std::error_code ec;
        if (!fs::exists(CommitPath(key), ec)) continue;
        platform::ReplaceFile(CommitPath(key), DataManager::CurrentPath() + key, PreviousPath(key));
        if (first && cuttable && Cut(DataManager::CommitStep::OneRenamed)) return false;
        first = false;
    }
    if (cuttable && Cut(DataManager::CommitStep::AllRenamed)) return false;
    std::error_code ec;
    fs::remove(JournalPath(), ec);
    if (ec) throw fs::filesystem_error("cannot remove the commit journal", JournalPath(), ec);
    platform::SyncFolder(DataManager::CurrentPath());
    WriteState().journalPending = false;
    return true;
}

// The "<key>.commit" files of the saves folder.
std::vector<std::string> CommitTemporaries() {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(DataManager::CurrentPath(), ec), end; !ec && it != end;
         it.increment(ec))
        if (it->path().filename().string().ends_with(DataManager::kCommitSuffix))
            found.push_back(it->path().string());
    return found;
}

void WriteLocalFile(const std::string& path, std::span<const uint8_t> serialized,
                    bool useCompression) {
    if (path.empty()) return;
    if (useCompression)
        platform::WriteFileAtomically(path, platform::GzipCompress(serialized));
    else
        platform::WriteFileAtomically(path, serialized);
}

}  // namespace

DataManager::QueueMap& DataManager::PendingQueue() {
    static engine::ProcessValue<QueueMap> queue;
    return *queue;
}

std::optional<std::string> DataManager::NextQueuedKey() {
    if (Queue().empty()) return std::nullopt;
    return Queue().begin()->first;
}

std::optional<std::string> save_health::NextWritableKey() {
    const double now = engine::Time::realSinceStart();
    const Writes& writes = WriteState();
    for (const auto& [key, data] : DataManager::Queue()) {
        const auto it = writes.failing.find(key);
        if (it == writes.failing.end() || now >= it->second.retryAt) return key;
    }
    return std::nullopt;
}

void DataManager::DiscardQueue() { PendingQueue().clear(); }

bool save_health::LostARecordAtLoad() { return LostAtLoad(); }

std::string DataManager::CurrentPath() { return platform::DataFolder::Root().string() + "/Saves/"; }

DateTime DataManager::LastSaved() {
    if (auto t = ParseInvariant(Preferences::GetString(kLastSaved))) return *t;
    return DateTimeManager::FromTicks(0);
}

bool DataManager::Obsolete(std::string_view key) {
    return std::find(ObsoleteKeys.begin(), ObsoleteKeys.end(), key) != ObsoleteKeys.end();
}

bool DataManager::IsFileKey(std::string_view key) {
    return !key.empty() && key != "." &&
           key.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           key.find("..") == std::string_view::npos;
}

bool DataManager::IsKey(std::string_view key) const {
    return IsFileKey(key) && std::find(Keys.begin(), Keys.end(), key) != Keys.end();
}

DataEntry* DataManager::FindEntry(std::string_view key) {
    for (DataEntry& e : Entries)
        if (e.Key == key) return &e;
    return nullptr;
}

void DataManager::Log(std::string_view text) {
    engine::Log::Info("<color=green>DataManager: {}</color>", text);
}

void DataManager::LogError(std::string_view text) {
    engine::Log::Info("<color=red>DataManager: {}</color>", text);
}

void DataManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    OnValidate();
}

void DataManager::OnValidate() {
    Keys.clear();
    for (const SaveProviders::Provider& p : SaveProviders::All()) {
        std::string key = p.key();
        if (Obsolete(key)) continue;
        if (!IsFileKey(key)) {
            LogError(fmt::format("{} has the save key \"{}\", which cannot name a file; left out",
                                 p.className, key));
            continue;
        }
        if (std::find(Keys.begin(), Keys.end(), key) == Keys.end()) Keys.push_back(std::move(key));
    }
}

void DataManager::Enqueue(std::string_view key, platform::Object data) {
    if (!data) return;
    DataManager* dm = Instance();
    if (!dm) {
        LogError(fmt::format("no save store asset; {} was not taken", key));
        return;
    }
    if (!dm->IsKey(key)) {
        LogError(fmt::format("\"{}\" is not a save key; the record was not taken", key));
        return;
    }
    PendingQueue()[std::string(key)] = data;
    ++WriteState().serials[std::string(key)];
    if (DataEntry* e = dm->FindEntry(key))
        e->Data = std::move(data);
    else
        dm->Entries.emplace_back(std::string(key), std::move(data));
    OnQueue.Raise();
}

platform::Object DataManager::LoadSave(const IDataProvider& provider) {
    DataManager* dm = Instance();
    if (!dm) return {};
    DataEntry* e = dm->FindEntry(provider.Key());
    return e ? e->Data : platform::Object{};
}

std::vector<DataEntry> DataManager::Data() {
    std::vector<DataEntry> out;
    if (DataManager* dm = Instance())
        for (const DataEntry& e : dm->Entries)
            if (!Obsolete(e.Key)) out.push_back(e);
    return out;
}

void DataManager::OverrideEntries(std::vector<DataEntry> overrideData) {
    DataManager* dm = Instance();
    if (!dm) return;
    std::erase_if(overrideData, [](const DataEntry& e) { return !e.Data; });
    dm->Entries = std::move(overrideData);
    LostAtLoad() = false;
    OnLoad.Raise();
}

DataManager::Started DataManager::StartSave(std::string_view key, bool queued) {
    Log(fmt::format("Saving {}", key));
    DataManager* dm = Instance();
    if (!dm) return {false};
    DataEntry* entry = dm->FindEntry(key);
    if (!entry) return {};
    if (!dm->IsKey(key)) {
        LogError(fmt::format("\"{}\" is not a save key; not written", key));
        return {false};
    }
    // An entry whose file could not be read holds null; writing nothing keeps that file.
    if (!entry->Data) return {};
    if (WriteState().journalPending) {
        dm->RecoverCommit();
        if (WriteState().journalPending) return {false};
    }
    // Encoded here, so the feature may change its record as soon as this returns.
    try {
        std::vector<uint8_t> bytes = nrbf::Write(entry->Data);
        const uint64_t ticket = platform::FileWriter::Shared().Submit(
            CurrentPath() + entry->Key, std::move(bytes), PreviousPath(entry->Key));
        Writes& writes = WriteState();
        writes.inFlight.push_back({ticket, std::string(key), writes.SerialOf(key), queued});
        return {true, ticket};
    } catch (const std::exception& e) {
        LogError(e.what());
        return {false};
    }
}

bool DataManager::CommitTogether(const std::vector<std::string>& keys) {
    DataManager* dm = Instance();
    if (!dm) return false;
    // A write still running could land over a renamed file with an older record.
    if (!FlushSaves()) {
        LogError("the saves were not committed together: earlier writes are still running");
        return false;
    }
    Writes& writes = WriteState();
    std::vector<std::string> written;
    bool journalWritten = false;
    try {
        if (writes.journalPending) dm->RecoverCommit();
        if (writes.journalPending) throw std::runtime_error("an earlier commit is unfinished");
        for (const std::string& key : keys) {
            if (!dm->IsKey(key))
                throw std::invalid_argument(fmt::format("\"{}\" is not a save key", key));
            const DataEntry* entry = dm->FindEntry(key);
            // An entry whose file could not be read holds null; writing nothing keeps that file.
            if (!entry || !entry->Data ||
                std::find(written.begin(), written.end(), key) != written.end())
                continue;
            platform::WriteFileAtomically(CommitPath(key), nrbf::Write(entry->Data));
            written.push_back(key);
        }
        if (written.empty()) return true;
        if (Cut(CommitStep::TemporariesWritten)) return false;
        std::string journal = std::string(kJournalHead) + "\n";
        for (const std::string& key : written) journal += key + "\n";
        journal += std::string(kJournalEnd) + "\n";
        platform::WriteFileAtomically(JournalPath(), journal);
        journalWritten = true;
        writes.journalPending = true;
        if (Cut(CommitStep::JournalWritten)) return false;
        if (!RollForward(written, true)) return false;
    } catch (const std::exception& e) {
        LogError(fmt::format("the saves were not committed together: {}", e.what()));
        // Before the journal nothing was replaced: the old files stand and the records stay
        // queued. After it the journal is finished before any other write.
        if (!journalWritten)
            for (const std::string& key : written) {
                std::error_code ec;
                fs::remove(CommitPath(key), ec);
            }
        return false;
    }
    for (const std::string& key : written) {
        Log(fmt::format("Saved {}", key));
        writes.failing.erase(key);
        PendingQueue().erase(key);
    }
    Preferences::SetString(kLastSaved, FormatInvariant(DateTimeManager::UtcNow()));
    if (ICloudSaveQueue* cloud = ICloudSaveQueue::Registered()) cloud->QueueSave();
    if (Preferences::Has(kLostSaves)) KeepQueue();
    return true;
}

std::vector<std::string> DataManager::RecoverCommit() {
    std::error_code ec;
    if (!fs::is_directory(CurrentPath(), ec) || !fs::exists(JournalPath(), ec)) {
        WriteState().journalPending = false;
        // A commit cut before its journal: the old files stand, its records are dropped.
        for (const std::string& path : CommitTemporaries()) fs::remove(path, ec);
        return {};
    }
    std::vector<std::string> keys;
    try {
        const std::vector<uint8_t> bytes = platform::ReadFileBytes(JournalPath());
        std::vector<std::string> lines;
        std::string line;
        for (uint8_t b : bytes) {
            if (b != '\n') {
                line.push_back(static_cast<char>(b));
                continue;
            }
            lines.push_back(std::move(line));
            line.clear();
        }
        if (!line.empty() || lines.size() < 3 || lines.front() != kJournalHead ||
            lines.back() != kJournalEnd)
            throw std::runtime_error("it is not a whole journal");
        for (size_t i = 1; i + 1 < lines.size(); ++i) {
            if (!IsKey(lines[i]) || std::find(keys.begin(), keys.end(), lines[i]) != keys.end())
                throw std::runtime_error(fmt::format("it names \"{}\"", lines[i]));
            keys.push_back(lines[i]);
        }
        // Every record still to be renamed must be whole before the first rename.
        for (const std::string& key : keys)
            if (fs::exists(CommitPath(key), ec))
                (void)nrbf::Read<platform::Object>(platform::ReadFileBytes(CommitPath(key)));
    } catch (const std::exception& e) {
        // Nothing is renamed: the saves stay as they are, and the journal and its records are
        // kept aside for a look.
        LogLoadError(
            fmt::format("the commit journal is unreadable ({}); kept as {}.unreadable, "
                        "the saves stay as they were",
                        e.what(), kCommitJournal));
        platform::MoveAside(JournalPath());
        for (const std::string& path : CommitTemporaries()) platform::MoveAside(path);
        WriteState().journalPending = false;
        return {};
    }
    try {
        RollForward(keys, false);
        Log(fmt::format("finished the commit of {} save{} a crash cut short", keys.size(),
                        keys.size() == 1 ? "" : "s"));
    } catch (const std::exception& e) {
        WriteState().journalPending = true;
        LogLoadError(fmt::format("the commit a crash cut short cannot be finished: {}", e.what()));
    }
    return keys;
}

std::vector<std::pair<uint64_t, bool>> DataManager::Finish(std::chrono::milliseconds wait) {
    std::vector<std::pair<uint64_t, bool>> applied;
    Writes& writes = WriteState();
    if (writes.inFlight.empty()) return applied;
    platform::FileWriter& writer = platform::FileWriter::Shared();
    const bool idle = wait.count() <= 0 || writer.WaitIdle(wait);
    for (const platform::FileWriter::Result& result : writer.TakeResults()) {
        // Results come in the order the writes started; one started before a reset is no
        // longer ours.
        if (writes.inFlight.empty() || writes.inFlight.front().ticket != result.ticket) continue;
        const Writes::InFlight write = std::move(writes.inFlight.front());
        writes.inFlight.pop_front();
        applied.emplace_back(result.ticket, result.ok());
        if (!result.ok()) {
            if (!write.queued) {
                LogError(result.error);
                continue;
            }
            // The key waits longer after each failure, so the others are written meanwhile;
            // its record stays queued (and in "lost_saves").
            Writes::Failing& f = writes.failing[write.key];
            ++f.failures;
            const double delay = std::min(save_health::kRetryLimit,
                                          save_health::kRetryFirst * std::exp2(f.failures - 1));
            f.retryAt = engine::Time::realSinceStart() + delay;
            if (f.error != result.error)
                LogError(
                    fmt::format("{}; {} stays queued and is tried again later, the other "
                                "saves go on",
                                result.error, write.key));
            f.error = result.error;
            continue;
        }
        if (writes.failing.erase(write.key))
            Log(fmt::format("{} could be written again", write.key));
        Log(fmt::format("Saved {}", write.key));
        Preferences::SetString(kLastSaved, FormatInvariant(DateTimeManager::UtcNow()));
        if (ICloudSaveQueue* cloud = ICloudSaveQueue::Registered()) cloud->QueueSave();
        if (!write.queued) continue;
        if (writes.SerialOf(write.key) == write.serial) PendingQueue().erase(write.key);
        if (Preferences::Has(kLostSaves)) KeepQueue();
    }
    if (!idle)
        LogError(fmt::format("{} saves were not on disk after {} ms; they stay queued",
                             writes.inFlight.size(), wait.count()));
    return applied;
}

void DataManager::CollectSaves() {
    // A replay must not depend on the disk's speed: it waits for the writer.
    Finish(engine::Application::IsDeterministic() ? kFlushLimit : std::chrono::milliseconds(0));
}

bool DataManager::SavesInFlight() { return !WriteState().inFlight.empty(); }

bool DataManager::FlushSaves(std::chrono::milliseconds limit) {
    Finish(limit);
    return !SavesInFlight();
}

bool DataManager::WaitForSave(Started started) {
    if (!started.ok || started.ticket == 0) return started.ok;
    for (const auto& [ticket, written] : Finish(kFlushLimit))
        if (ticket == started.ticket) return written;
    return false;
}

bool DataManager::SaveEntry(std::string_view key) { return WaitForSave(StartSave(key, false)); }

DataManager::Started DataManager::StartQueued(std::string_view key) {
    const Started started = StartSave(key, true);
    DataManager* dm = Instance();
    // Nothing to write leaves the queue at once. A key that can never be written is dropped
    // too, or it would be tried forever.
    if ((started.ok && started.ticket == 0) || !dm || !dm->IsKey(key)) {
        PendingQueue().erase(std::string(key));
        if (started.ok && Preferences::Has(kLostSaves)) KeepQueue();
    }
    return started;
}

bool DataManager::SaveQueuedEntry(std::string_view key) { return WaitForSave(StartQueued(key)); }

bool DataManager::StartQueuedSave(std::string_view key) { return StartQueued(key).ok; }

void DataManager::SaveAll() {
    DataManager* dm = Instance();
    if (!dm) return;
    const std::vector<std::string> keys = dm->Keys;
    for (const std::string& key : keys) SaveEntry(key);
}

void DataManager::SaveToFolder(std::string_view path) {
    if (!path.empty()) SaveAll();
}

void DataManager::SaveQueue() {
    const QueueMap& queue = Queue();
    if (queue.empty()) return;
    try {
        Preferences::SetString(kLostSaves, platform::Base64Encode(nrbf::Write(queue)));
    } catch (const std::exception& e) {
        LogLoadError(fmt::format("the pending saves could not be kept: {}", e.what()));
        return;
    }
    Preferences::Flush();
}

void DataManager::RestoreQueue(const std::vector<std::string>& committed) {
    const std::string text = Preferences::GetString(kLostSaves);
    if (!text.empty()) {
        try {
            const auto queue = nrbf::Read<QueueMap>(platform::Base64Decode(text));
            for (const auto& [key, data] : queue) {
                if (std::find(committed.begin(), committed.end(), key) != committed.end()) continue;
                if (!IsKey(key)) {
                    LogLoadError(fmt::format("lost save \"{}\" is not a save key; dropped", key));
                    continue;
                }
                Enqueue(key, data);
            }
        } catch (const std::exception& e) {
            LogLoadError(fmt::format("lost saves unreadable, dropped: {}", e.what()));
        }
    }
    // Only in memory until the records are written: a crash before then replays them again.
    Preferences::Delete(kLostSaves);
    std::vector<std::string> keys;
    for (const auto& [key, data] : Queue()) keys.push_back(key);
    for (const std::string& key : keys) SaveQueuedEntry(key);
    // Records whose write failed stay queued, and kept, for the save pump.
    KeepQueue();
}

void DataManager::LoadLocalFile(const std::string& path) {
    if (path.empty()) return;
    const std::string key = path.substr(path.rfind('/') + 1);
    if (!IsKey(key)) return;
    platform::Object record;
    try {
        record = nrbf::Read<platform::Object>(platform::ReadFileBytes(path));
    } catch (const std::exception& e) {
        SetAside(key, e.what());
        // The file it replaced was whole when it was replaced: what the player had then is
        // kept, rather than starting the feature over (and paying its rewards again).
        try {
            record = nrbf::Read<platform::Object>(platform::ReadFileBytes(PreviousPath(key)));
            engine::Log::Warning("DataManager: {} goes on from its previous copy {}", key,
                                 fs::path(PreviousPath(key)).filename().string());
        } catch (const std::exception&) {
            record = {};
            LostAtLoad() = true;
        }
    }
    if (DataEntry* entry = FindEntry(key))
        entry->Data = std::move(record);
    else
        Entries.emplace_back(key, std::move(record));
    Log(fmt::format("Save loaded {} - {}", key, path));
}

void DataManager::SetAside(std::string_view key, std::string_view why) {
    // Only a file key names a file of the saves folder.
    const bool moved =
        IsFileKey(key) && !platform::MoveAside(CurrentPath() + std::string(key)).empty();
    LogError(moved ? fmt::format("{} is unreadable ({}); kept as {}.unreadable", key, why, key)
                   : fmt::format("{} is unreadable ({})", key, why));
    if (DataManager* dm = Instance())
        if (DataEntry* entry = dm->FindEntry(key)) entry->Data = {};
}

void DataManager::ApplyQueue() {
    for (const auto& [key, data] : Queue()) {
        if (DataEntry* entry = FindEntry(key))
            entry->Data = data;
        else
            Entries.emplace_back(key, data);
    }
}

void DataManager::LoadLocalFolder(const std::string& path) {
    if (path.empty()) return;
    const std::string folder = WithSlash(path);
    Entries.clear();
    for (const std::string& name : FilesOf(folder)) LoadLocalFile(folder + name);
    ApplyQueue();
}

engine::Routine<> DataManager::LoadLocalFolderRoutine(std::string path) {
    if (path.empty()) co_return;
    const std::string folder = WithSlash(std::move(path));
    Entries.clear();
    for (const std::string& name : FilesOf(folder)) {
        // The copies the writes keep beside the saves take no frame: a load lasts as long as
        // it did before they were kept.
        if (name.ends_with(kPreviousSuffix)) continue;
        LoadLocalFile(folder + name);
        co_await engine::NextFrame();
    }
    ApplyQueue();
}

void DataManager::PrepareFolder() {
    fs::create_directories(CurrentPath());
    // Writes a crash interrupted leave their temporary files behind; nothing reads them.
    if (const size_t stale = platform::RemoveStaleTemporaries(CurrentPath()))
        Log(fmt::format("removed {} temporary file{} of interrupted writes", stale,
                        stale == 1 ? "" : "s"));
}

void DataManager::Load() {
    try {
        RestoreQueue(RecoverCommit());
        PrepareFolder();
        LoadLocalFolder(CurrentPath());
        OnLoad.Raise();
    } catch (const std::exception& e) {
        LogLoadError(e.what());
    }
}

engine::Routine<> DataManager::LoadRoutine() {
    bool ready = false;
    try {
        RestoreQueue(RecoverCommit());
        PrepareFolder();
        ready = true;
    } catch (const std::exception& e) {
        LogLoadError(e.what());
    }
    if (!ready) co_return;
    co_await LoadLocalFolderRoutine(CurrentPath());
    OnLoad.Raise();
}

bool DataManager::LoadCloudSaveFile(const std::string& path) {
    if (path.empty()) return false;
    std::vector<DataEntry> entries;
    try {
        const auto bytes = platform::ReadFileBytes(path);
        entries = platform::ReadGzipOrPlain(std::span<const uint8_t>(bytes), [](auto b) {
            return nrbf::Read<std::vector<DataEntry>>(b);
        });
    } catch (const std::exception& e) {
        LogError(fmt::format("cloud save {} is unreadable: {}", path, e.what()));
        return false;
    }
    OverrideEntries(std::move(entries));
    return true;
}

void DataManager::SaveCloudSaveFile(const std::string& path) {
    if (path.empty()) return;
    WriteLocalFile(path, nrbf::Write(Entries), true);
}

void DataManager::DeleteAllData() {
    DataManager* dm = Instance();
    if (!dm) return;
    // A write still running would bring a file back.
    FlushSaves();
    std::error_code ec;
    fs::remove_all(CurrentPath(), ec);
    if (ec) LogError(fmt::format("cannot delete {}: {}", CurrentPath(), ec.message()));
    DiscardQueue();
    Preferences::Delete(kLostSaves);
    Preferences::Flush();
    dm->OnValidate();
    dm->Load();
}

void DataManager::Reset() {
    OnValidate();
    Load();
}

}  // namespace dusk
