// The cloud save on the embedded back end: downloads, the file reader, the override rule and
// what an override does, and every upload path with the lock released and the states it ends in.
#include <filesystem>
#include <string>
#include <vector>

#include "core/save/DataManager.h"
#include "core/save/SaveHealth.h"
#include "core/time/DateTimeManager.h"
#include "engine/Time.h"
#include "platform/Gzip.h"
#include "platform/Nrbf.h"
#include "platform/backend/DeviceId.h"
#include "tests/online/OnlineTest.h"

namespace dusk::test {
namespace {

using play_fab::OperationState;
using play_fab::PlayFabCloudSave;
using play_fab::PlayFabManager;
namespace code = platform::backend_code;

// Drives the cloud save through real logins, with faults injected into the embedded back end by
// call name. The Host component only carries the EnsureLoad routine, which needs a behaviour to
// run on. The usual path is: a local save is queued and pumped, LogIn runs the first download,
// Upload sends the saves up, and Download fetches them again. Without a download that succeeded
// since the login, Save sends nothing. Loads and uploads share one lock, GlobalFileLock, so many
// tests end by checking that it is back at 0.
class Host : public engine::Behaviour {};

class CloudTest : public OnlineTest {
  protected:
    void SetUp() override {
        OnlineTest::SetUp();
        host = &engine::Scenes::Active()->CreateObject("Host").AddComponent<Host>();
    }
    // One upload to its end; with `tries` 2, a left-over pending upload is aborted first.
    bool Upload(int tries = 1) {
        for (int i = 0; i < tries; ++i) {
            Cloud().Save();
            // The result of the wait is not used: an upload still running after 600 frames has not
            // reached Success and counts as a failed try.
            RunUntil([] { return !Cloud().Uploading(); });
            if (Cloud().UploadingState == OperationState::Success) return true;
        }
        return false;
    }
    // Runs EnsureLoad to its end.
    void Download() {
        auto handle = host->StartRoutine(Cloud().EnsureLoad());
        // 90 seconds of frames leave room for the full row of retry waits, 2 + 4 + 8 + 16 + 32 =
        // 62 seconds.
        RunUntil([&] { return !handle.IsRunning(); }, 60 * 90);
    }
    static std::vector<DataEntry> Entries(int count) {
        return {DataEntry(NoteKeeper::StaticKey, Note(count))};
    }
    // Both the type and the key must match; otherwise the result is empty, which compares unequal
    // to every note.
    static std::optional<NoteSave> Held(const std::vector<DataEntry>& entries) {
        for (const auto& e : entries)
            if (const NoteSave* n = e.Data.Get<NoteSave>(); n && e.Key == NoteKeeper::StaticKey)
                return *n;
        return std::nullopt;
    }
    Host* host = nullptr;
};

TEST_F(CloudTest, AnEntityWithoutFilesLoadsAtOnceAndOverridesNothing) {
    // The local note is there before the login, so an override by the empty cloud would show as a
    // lost file.
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(3));
    Pump();
    ASSERT_TRUE(LogIn(false));
    EXPECT_EQ(Cloud().LoadingState, OperationState::Success);
    EXPECT_TRUE(Cloud().Data().empty());
    EXPECT_EQ(CountLines("Loading 0 files"), 1);
    EXPECT_EQ(CountLines("Overriding from cloud"), 0);
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(3));
}

TEST_F(CloudTest, AnUploadReadsBackAndStampsOnlyOnDownload) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(5));
    Pump();
    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    ASSERT_TRUE(Upload());
    EXPECT_EQ(CountLines("File upload success: cloud-save"), 1);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
    // The successful upload used up the request that QueueSave had counted.
    EXPECT_EQ(Cloud().Queue, 0);
    // The login's download found no file, so the stamp is still at its minimum. Only the download
    // below sets it, from the time the back end gives for the file.
    EXPECT_EQ(PlayFabCloudSave::LastModifiedUTC(), platform::DateTime::Min())
        << "an upload does not stamp";
    Download();
    EXPECT_EQ(Cloud().LoadingState, OperationState::Success);
    EXPECT_EQ(Held(Cloud().Data()), Note(5));
    EXPECT_GT(PlayFabCloudSave::LastModifiedUTC().ticks, 0);
}

enum class Bytes { Gzip, Plain, Garbage, UnknownKey };
struct ReadCase {
    const char* name;
    Bytes bytes;
    bool read;
};
void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class CloudReadTest : public CloudTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(CloudReadTest, ReadsGzipOrPlainAndNothingElse) {
    const ReadCase& c = GetParam();
    std::vector<DataEntry> entries = Entries(7);
    // A key also serves as a file name in the save folder, so an entry with an unknown key must
    // not get through. It is dropped alone: the good entry before it is still read.
    if (c.bytes == Bytes::UnknownKey) entries.emplace_back("../../evil.save", Note(1));
    const std::vector<uint8_t> stream = platform::nrbf::Write(entries);
    std::vector<uint8_t> bytes = c.bytes == Bytes::Plain ? stream : platform::GzipCompress(stream);
    if (c.bytes == Bytes::Garbage) bytes = {0x1f, 0x8b, 1, 2, 3, 4, 5};
    // The bytes go straight into the service's file table, so reading is tested without a login or
    // a download.
    Cloud()._entityFileData[PlayFabCloudSave::kFileName] = bytes;
    const std::vector<DataEntry> data = Cloud().Data();
    EXPECT_EQ(Held(data), c.read ? std::optional(Note(7)) : std::nullopt);
    EXPECT_EQ(data.size(), c.read ? 1u : 0u) << "only save keys are taken";
    EXPECT_EQ(CountLines("not a save key"), c.bytes == Bytes::UnknownKey ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CloudReadTest,
                         ::testing::Values(ReadCase{"Gzip", Bytes::Gzip, true},
                                           ReadCase{"PlainStream", Bytes::Plain, true},
                                           ReadCase{"Garbage", Bytes::Garbage, false},
                                           ReadCase{"UnknownKeyDropped", Bytes::UnknownKey, true}),
                         [](const auto& param) { return std::string(param.param.name); });

// One row for ShouldCloudOverride: the two save times, the login kind stored last time against the
// present one, and whether the cloud copy holds anything.
struct OverrideCase {
    const char* name;
    bool localSave;
    int cloudAfterLocalSeconds;       // the cloud file's time after the last local save
    std::optional<int> storedChoice;  // "LinkingSocial"; none: never stored
    bool social;
    bool cloudHasData;
    bool overrides;
};
void PrintTo(const OverrideCase& c, std::ostream* os) { *os << c.name; }

class OverrideRuleTest : public CloudTest, public ::testing::WithParamInterface<OverrideCase> {};

TEST_P(OverrideRuleTest, DecidesOnTimesAndTheLoginKind) {
    const OverrideCase& c = GetParam();
    if (c.localSave) {
        DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
        Pump();
    }
    // The cloud time is set relative to this one, in ticks of which 10'000'000 make a second; a
    // case of 11 therefore lies 110'000'000 ticks later.
    const int64_t local = DateTimeManager::ToTicks(DataManager::LastSaved());
    // The kind bits differ from the local stamp's and must not count.
    PlayFabCloudSave::SetLastModifiedUTC(
        {local + int64_t{c.cloudAfterLocalSeconds} * 10'000'000, platform::DateTime::Kind::Local});
    // A choice that was never stored is a case of its own, not the same as a stored 0 (guest).
    if (c.storedChoice)
        platform::Preferences::SetInt(LoginController::LinkingSocialKey, *c.storedChoice);
    // This is the kind of the present login. The rule compares it with the stored choice to notice
    // a change between guest and social.
    PlayFabManager::LinkingSocial() = c.social;
    EXPECT_EQ(
        PlayFabManager::ShouldCloudOverride(c.cloudHasData ? Entries(2) : std::vector<DataEntry>{}),
        c.overrides);
}

// With the same login kind the cloud must be more than 10 seconds newer: 10 keeps the local save,
// 11 does not. A missing choice, a missing local save or a change of kind takes the cloud whatever
// the times, even 3600 seconds older. An empty cloud loses in every case.
INSTANTIATE_TEST_SUITE_P(
    Cases, OverrideRuleTest,
    ::testing::Values(
        OverrideCase{"FreshInstallTakesTheCloud", true, -3600, std::nullopt, false, true, true},
        OverrideCase{"NoLocalSaveTakesTheCloud", false, 0, 0, false, true, true},
        OverrideCase{"TenSecondsNewerKeepsLocal", true, 10, 0, false, true, false},
        OverrideCase{"ElevenSecondsNewerTakesTheCloud", true, 11, 0, false, true, true},
        OverrideCase{"OlderCloudKeepsLocal", true, -60, 1, true, true, false},
        OverrideCase{"GuestToSocialTakesTheCloud", true, -60, 0, true, true, true},
        OverrideCase{"SocialToGuestTakesTheCloud", true, -60, 1, false, true, true},
        OverrideCase{"AnEmptyCloudNeverOverrides", false, 0, std::nullopt, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

// A local save that began by setting a damaged file aside (no previous copy) counts as no
// local save, however new its stamp: the cloud copy wins, and once applied the rule is back.
TEST_F(CloudTest, ASaveThatLostARecordAtLoadTakesTheCloud) {
    // These bytes are no readable save, so the load sets the file aside and notes the loss.
    WriteFile("notes.save", std::vector<uint8_t>{1, 2, 3});
    Store().Load();
    ASSERT_TRUE(save_health::LostARecordAtLoad());
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));  // the replayed start saves
    Pump();
    // The cloud copy is made an hour older and the login kind left unchanged, so the lost record
    // is the one reason left to take the cloud.
    const int64_t local = DateTimeManager::ToTicks(DataManager::LastSaved());
    PlayFabCloudSave::SetLastModifiedUTC(
        {local - 3600 * int64_t{10'000'000}, platform::DateTime::Kind::Utc});
    platform::Preferences::SetInt(LoginController::LinkingSocialKey, 0);
    PlayFabManager::LinkingSocial() = false;
    EXPECT_TRUE(PlayFabManager::ShouldCloudOverride(Entries(2)));
    EXPECT_FALSE(PlayFabManager::ShouldCloudOverride({})) << "an empty cloud never overrides";
    // Applying the cloud entries clears the note of the loss, so the very same question is then
    // answered by the times again.
    DataManager::OverrideEntries(Entries(2));
    EXPECT_FALSE(PlayFabManager::ShouldCloudOverride(Entries(2)));
}

TEST_F(CloudTest, AnOverrideBacksUpReplacesAndDeletesWhatTheCloudLacks) {
    // Install B's cloud: one note, no tally.
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(42));
    Pump();
    ASSERT_TRUE(LogIn(true));
    Cloud().QueueSave();
    ASSERT_TRUE(Upload());

    // Then other local records, played as a guest, and the social login again.
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));
    // Only this folder has a tally. The cloud copy was uploaded before it existed, so the override
    // has to remove the file.
    DataManager::Enqueue(TallyKeeper::StaticKey, Note(9));
    Pump();
    Manager().ForgetAllCredentials();
    // A stored guest choice against a social login is a change of kind, which lets the cloud win
    // although the local saves are newer.
    platform::Preferences::SetInt(LoginController::LinkingSocialKey, 0);
    LoginController::Login(true);
    ASSERT_TRUE(RunUntil([] { return !LoginController::Instance()->loginRunning(); }));
    EXPECT_EQ(CountLines("Overriding from cloud"), 1);
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(42));
    EXPECT_FALSE(std::filesystem::exists(SavePath(TallyKeeper::StaticKey)))
        << "a file the cloud copy lacks would load at the next start";
    const auto backups = dir / "SaveBackups";
    ASSERT_TRUE(std::filesystem::exists(backups));
    // The first folder found is taken as the backup, which relies on this test having made just
    // one.
    const auto backup = std::filesystem::directory_iterator(backups)->path();
    EXPECT_TRUE(std::filesystem::exists(backup / TallyKeeper::StaticKey)) << "the old saves stay";
}

// Two data folders on one account: the second saved after this one's copy was taken, so this
// one's upload is refused and the newer cloud copy is taken at the next login, unasked.
TEST_F(CloudTest, AnUploadFromAnOlderCloudCopyIsRefusedAndTheNewerOneTaken) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(8));
    Pump();
    ASSERT_TRUE(LogIn(false));
    ASSERT_TRUE(Upload());

    // The other folder: same account, its download after this upload, then its own upload.
    platform::EmbeddedBackend other(dir / "Backend");
    // Runs frames until the operation is done, 60 at most, and hands back its answer. The back end
    // answers on later frames, so reading the answer at once would be too early.
    auto await = [](const auto& op) {
        RunUntil([&] { return op.IsDone(); }, 60);
        return op.Get();
    };
    // The same device secret opens the same account, so both back ends work on one set of files.
    const auto login = await(other.LoginWithDevice({platform::DeviceSecret(), "", ""}, {}));
    ASSERT_TRUE(login.ok());
    // The listing gives the file's present time, which the finalize step below has to name as the
    // copy its upload replaces.
    const auto files = await(other.GetFiles(login.value->entity));
    ASSERT_TRUE(files.ok() && files.value->size() == 1);
    // An upload takes three calls in this order: begin gives the address, the put sends the bytes
    // there, and finalize makes them the file's content.
    const auto begun = await(other.BeginUpload(login.value->entity, {"cloud-save"}));
    ASSERT_TRUE(begun.ok());
    ASSERT_TRUE(await(other.Upload(begun.value->front().uploadAddress,
                                   PlayFabCloudSave::BuildPayload(Entries(27))))
                    .ok);
    // The time passed is the current one, so this upload is accepted. It gives the file a newer
    // time than this folder's service knows, and that makes the service's own upload fail below.
    ASSERT_TRUE(await(other.FinalizeUpload(login.value->entity, {"cloud-save"},
                                           files.value->front().lastModified))
                    .ok());

    // This folder plays on and uploads on its old copy.
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(9));
    Pump();
    EXPECT_FALSE(Upload());
    EXPECT_EQ(CountLines("Upload refused"), 1);
    // The refusal leaves a mark for the next login. Note 9 was saved here last and the login kind
    // is the same, so the mark is what brings the cloud copy in.
    EXPECT_TRUE(PlayFabCloudSave::CloudMovedOn());

    // The refusal logged out; the next login asks only the guest choice again.
    EXPECT_FALSE(LoginController::LoggedIn());
    ASSERT_TRUE(LogIn(false));
    EXPECT_EQ(Held(Cloud().Data()), Note(27)) << "the newer copy was kept in the cloud";
    EXPECT_EQ(CountLines("Overriding from cloud"), 1);
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(27));
    EXPECT_FALSE(PlayFabCloudSave::CloudMovedOn()) << "it weighs on one decision only";
    // The login's download brought the file's new time, so this finalize names the right copy.
    EXPECT_TRUE(Upload()) << "the next upload stands on the copy taken";
}

// A damaged local save set aside at load, with a cloud copy: the replayed start is never
// uploaded over the cloud, and the login takes the cloud copy.
TEST_F(CloudTest, ADamagedLocalSaveNeverReplacesTheCloudCopy) {
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(8));
    Pump();
    ASSERT_TRUE(LogIn(false));
    ASSERT_TRUE(Upload());
    // Logged out before the damage, so that nothing can be uploaded until a new login has
    // downloaded the cloud copy.
    Manager().ForgetAllCredentials();

    WriteFile(NoteKeeper::StaticKey, std::vector<uint8_t>{1, 2, 3});
    Store().Load();
    ASSERT_TRUE(save_health::LostARecordAtLoad());
    DataManager::Enqueue(NoteKeeper::StaticKey, Note(1));  // the replayed start saves
    Pump();
    // Had this gone through, the replayed note 1 would have replaced note 8 in the cloud, the only
    // good copy left.
    EXPECT_FALSE(Upload()) << "no upload before the login and its download";

    LoginController::Login(true);
    ASSERT_TRUE(RunUntil([] { return !LoginController::Instance()->loginRunning(); }));
    // The local stamp is newer than the cloud's, but a record lost at load outweighs it.
    EXPECT_EQ(CountLines("Overriding from cloud"), 1);
    EXPECT_EQ(FileNote(NoteKeeper::StaticKey), Note(8));
    // A fresh download looks at what the cloud really holds, not at what the service kept from the
    // login.
    Download();
    EXPECT_EQ(Held(Cloud().Data()), Note(8)) << "the cloud copy is as it was";
}

// The login screen tells a full disk and a database in use apart from a lost connection.
TEST(LoginFailureText, TellsTheStorageFaultsApart) {
    namespace code = platform::backend_code;
    // Only the full and the busy storage have a text of their own; kStorageFailed shares the
    // connection text with an unreachable service. The entries are fragments looked up inside the
    // whole message.
    const struct {
        int code;
        const char* says;
    } cases[] = {{code::kStorageFull, "the disk is full"},
                 {code::kStorageBusy, "in use"},
                 {code::kStorageFailed, "Check your connection"},
                 {code::kServiceUnavailable, "Check your connection"}};
    for (const auto& c : cases)
        EXPECT_NE(LoginController::FailureText(c.code).find(c.says), std::string::npos) << c.code;
}

// Names the step of the upload that goes wrong: begin, the put of the bytes, or finalize.
enum class Fault { None, Pending, PutFails, FinalizeFails, BeginFails, BeginRetryable };
struct UploadCase {
    const char* name;
    Fault fault;
    OperationState state;
    int queueAfter;
};
void PrintTo(const UploadCase& c, std::ostream* os) { *os << c.name; }

class UploadPathTest : public CloudTest, public ::testing::WithParamInterface<UploadCase> {};

TEST_P(UploadPathTest, EndsInItsStateWithTheLockReleased) {
    const UploadCase& c = GetParam();
    ASSERT_TRUE(LogIn(false));
    // Set by hand to exactly one waiting save, so that the count afterwards shows whether the
    // attempt used it up.
    Cloud().Queue = 1;
    switch (c.fault) {
        case Fault::None:
            break;
        case Fault::Pending:
            backend->InjectError("BeginUpload", code::kFileOperationPending);
            break;
        case Fault::PutFails:
            backend->InjectError("Upload", 0);
            break;
        case Fault::FinalizeFails:
            backend->InjectError("FinalizeUpload", code::kInvalidRequest);
            break;
        case Fault::BeginFails:
            backend->InjectError("BeginUpload", code::kNotAllowed);
            break;
        case Fault::BeginRetryable:
            backend->InjectError("BeginUpload", code::kRateLimited);
            break;
    }
    Cloud().Save();
    // Save changes the state before it returns, while the back end's first answer is still a frame
    // away.
    EXPECT_EQ(Cloud().UploadingState, OperationState::Pending);
    RunUntil([] { return !Cloud().Uploading(); }, 30);
    EXPECT_EQ(Cloud().UploadingState, c.state);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
    EXPECT_EQ(Cloud().Queue, c.queueAfter);
    // Whatever happened, uploads go through again.
    EXPECT_TRUE(Upload(2));
}

// The waiting save stays counted when begin itself fails, so a later try can still send it. Once
// begin has succeeded the count is 0, even if the put or finalize then fails. A pending operation
// and a rate limit end in Retry, the other faults in Failed.
INSTANTIATE_TEST_SUITE_P(
    Cases, UploadPathTest,
    ::testing::Values(
        UploadCase{"Success", Fault::None, OperationState::Success, 0},
        UploadCase{"StillPendingAbortsAndRetries", Fault::Pending, OperationState::Retry, 1},
        UploadCase{"PutFailure", Fault::PutFails, OperationState::Failed, 0},
        UploadCase{"FinalizeError", Fault::FinalizeFails, OperationState::Failed, 0},
        UploadCase{"OtherBeginError", Fault::BeginFails, OperationState::Failed, 1},
        UploadCase{"RetryableBeginError", Fault::BeginRetryable, OperationState::Retry, 1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(CloudTest, ARetryableListErrorIsRetriedAfterTwoToThirtyTwoSecondsThenFails) {
    // Logged in without the cloud load, so the injected errors all meet the EnsureLoad started
    // below.
    ASSERT_TRUE(LogIn(false, false));
    // Ten errors are more than the six tries, so no try can succeed.
    backend->InjectError("GetFiles", code::kServiceUnavailable, 10);
    auto handle = host->StartRoutine(Cloud().EnsureLoad());
    const std::vector<double> waits =
        RetryWaits([] { return Cloud().LoadingState; }, [&] { return handle.IsRunning(); }, 90);
    // Six tries have five waits between them, each twice the one before.
    const std::vector<double> expected{2, 4, 8, 16, 32};
    ASSERT_EQ(waits.size(), expected.size());
    // Allows from 0.05 seconds under to 0.55 over the nominal wait, so the first may last 1.95 to
    // 2.55 seconds.
    for (size_t i = 0; i < waits.size(); ++i) EXPECT_NEAR(waits[i], expected[i] + 0.25, 0.3);
    EXPECT_EQ(Cloud().LoadingState, OperationState::Failed);
    EXPECT_EQ(CountLines("EnsureLoad: Too many tries (6)"), 1);
}

TEST_F(CloudTest, NoUploadBeforeThisLoginsDownloadSucceeded) {
    // Injected before the login, so it hits the download that the login makes. The login itself
    // still succeeds.
    backend->InjectError("GetFiles", code::kInvalidRequest);
    ASSERT_TRUE(LogIn(false));
    EXPECT_EQ(Cloud().LoadingState, OperationState::Failed)
        << "a code outside the retry list ends it";
    Cloud().Queue = 1;
    Cloud().Save();
    RunFrames(10);
    // None rather than Failed: Save returned without starting anything, although a save was
    // waiting.
    EXPECT_EQ(Cloud().UploadingState, OperationState::None);
    EXPECT_EQ(CountLines("File upload success"), 0);

    Download();
    ASSERT_EQ(Cloud().LoadingState, OperationState::Success);
    EXPECT_TRUE(Upload());
    // Reset takes back the mark of a finished download, so uploads are barred again until the next
    // one.
    Cloud().Reset();
    EXPECT_FALSE(Cloud().Downloaded());
}

TEST_F(CloudTest, AFailedFileKeepsTheDownloadFailedAndTheStampIsTheCloudSaves) {
    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    ASSERT_TRUE(Upload());
    // The listing still works here; it is the fetch of the one listed file that fails, and that
    // alone fails the whole download.
    backend->InjectError("Download", 0);
    Download();
    EXPECT_EQ(Cloud().LoadingState, OperationState::Failed);
    EXPECT_EQ(CountLines("Failed to Load: cloud-save"), 1);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
    EXPECT_TRUE(Cloud().Data().empty());
}

TEST_F(CloudTest, TheStampIsTheCloudSavesEvenWhenAnotherFileIsNewer) {
    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    ASSERT_TRUE(Upload());
    const platform::EntityKey entity = Auth().Entity();
    platform::DateTime cloudSave{}, other{};
    // A newer file of the entity, put there after the cloud save.
    auto begun = backend->BeginUpload(entity, {"zz-notes"});
    // Each call needs its answer before the next can start, and the back end gives it a frame
    // later, hence the frames between the steps.
    RunFrames(2);
    backend->Upload(begun.Get().value->front().uploadAddress, {1});
    RunFrames(2);
    // The file is new, so there is no earlier time to name and the minimum stands in its place.
    backend->FinalizeUpload(entity, {"zz-notes"}, platform::DateTime::Min());
    RunFrames(2);
    backend->GetFiles(entity).Then([&](const auto& done) {
        for (const auto& f : *done.Get().value)
            (f.name == "zz-notes" ? other : cloudSave) = f.lastModified;
    });
    // The callback writes to the two locals above, so these frames must run before either is read.
    RunFrames(2);
    // Makes sure of the setup: if the other file were not newer, taking the newest time of all
    // files would pass the test too.
    ASSERT_GT(other, cloudSave);
    Download();
    EXPECT_EQ(Cloud().LoadingState, OperationState::Success);
    EXPECT_EQ(PlayFabCloudSave::LastModifiedUTC(), cloudSave);
}

TEST_F(CloudTest, AnswersCutOffByResetAreIgnored) {
    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    Cloud().Save();
    // The begin call is still unanswered at this point. Its answer comes during the ten frames
    // below and must not revive the upload, change the state or touch the lock.
    Cloud().Reset();
    RunFrames(10);
    EXPECT_EQ(Cloud().UploadingState, OperationState::None);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
    EXPECT_EQ(CountLines("File upload success"), 0);
}

TEST_F(CloudTest, AnUploadCutOffByALoadEndsFailedAndTheNextGoesThrough) {
    ASSERT_TRUE(LogIn(false));
    Cloud().QueueSave();
    Cloud().Save();
    // EnsureLoad does not wait for the upload under way. It ends it as Failed, takes over the lock
    // and finishes its own download.
    Download();
    EXPECT_EQ(Cloud().LoadingState, OperationState::Success);
    EXPECT_EQ(Cloud().UploadingState, OperationState::Failed);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
    // Two tries, because the upload cut off may still be open at the back end; the first try then
    // aborts it and the second goes through.
    EXPECT_TRUE(Upload(2));
}

TEST_F(CloudTest, ALockedServiceRefusesAndMarksItsOwnState) {
    ASSERT_TRUE(LogIn(false));
    // Called directly, Load takes the lock and returns with the download in flight. Save then
    // finds the lock held and marks only the upload as Failed, leaving the loading state alone.
    Cloud().Load();
    Cloud().Save();
    EXPECT_EQ(Cloud().UploadingState, OperationState::Failed);
    EXPECT_EQ(CountLines("overly restricts file operations"), 1);
    RunUntil([] { return Cloud().LoadingState != OperationState::Pending; });
    EXPECT_EQ(Cloud().LoadingState, OperationState::Success) << "the download in flight goes on";
}

TEST_F(CloudTest, SaveBeforeTheLoginDoesNothing) {
    Cloud().Queue = 1;
    // A waiting save is not enough without a login: Save leaves before it changes the state or
    // takes the lock.
    Cloud().Save();
    EXPECT_EQ(Cloud().UploadingState, OperationState::None);
    EXPECT_EQ(Cloud().GlobalFileLock, 0);
}

}  // namespace
}  // namespace dusk::test
