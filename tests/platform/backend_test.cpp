// The embedded game back end: accounts kept as credential digests, the checks of every entity
// call, the upload cycle with one-time addresses, the caps, and two games sharing one folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sqlite3.h>

#include "engine/Application.h"
#include "platform/DataFolder.h"
#include "platform/backend/EmbeddedBackend.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using platform::EmbeddedBackend;
namespace code = platform::backend_code;

class BackendTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("dusk_backend_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
    }
    void TearDown() override {
        engine::Application::seed.reset();
        EngineTest::TearDown();
        std::filesystem::remove_all(folder);
    }
    // The answer of `call`, after the frame that delivers it (the worker may take a while).
    template <class T>
    static T Await(const platform::Operation<T>& call) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!call.IsDone() && std::chrono::steady_clock::now() < until) {
            RunFrames(1);
            if (!call.IsDone()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return call.Get();
    }
    static platform::LoginResult Login(EmbeddedBackend& b, const std::string& secret) {
        auto r = Await(b.LoginWithDevice({secret, "x86_64", "Linux"}, {}));
        if (!r.ok()) throw std::runtime_error(r.error.Report());
        return *r.value;
    }
    static bool Store(EmbeddedBackend& b, const platform::EntityKey& e,
                      std::vector<uint8_t> bytes) {
        auto begin = Await(b.BeginUpload(e, {"cloud-save"}));
        if (!begin.ok()) return false;
        if (!Await(b.Upload(begin.value->front().uploadAddress, std::move(bytes))).ok) return false;
        // Over whatever is stored: these tests are not about the base.
        return Await(b.FinalizeUpload(e, {"cloud-save"}, platform::DateTime::Max())).ok();
    }
    static int CountLogged(const std::string& text) {
        int n = 0;
        for (const std::string& line : LogTexts()) n += line.find(text) != std::string::npos;
        return n;
    }
    std::filesystem::path folder;
    const std::string secret = "0123456789abcdef0123456789abcdef";
};

TEST_F(BackendTest, AnAccountIsMadeOnceAndItsCredentialKeptOnlyAsADigest) {
    EmbeddedBackend b(folder);
    const auto first = Login(b, secret);
    EXPECT_TRUE(first.newlyCreated);
    const auto again = Login(b, secret);
    EXPECT_FALSE(again.newlyCreated);
    EXPECT_EQ(again.playerId, first.playerId);
    EXPECT_NE(again.sessionTicket, first.sessionTicket);
    EXPECT_NE(Login(b, "ffffffffffffffffffffffffffffffff").playerId, first.playerId);

    const auto bytes = platform::ReadFileBytes(folder / "backend.sqlite");
    const std::string file(bytes.begin(), bytes.end());
    EXPECT_EQ(file.find(secret), std::string::npos) << "the install secret is stored in the clear";
    EXPECT_EQ(file.find(again.sessionTicket), std::string::npos);
}

TEST_F(BackendTest, EveryEntityCallChecksTheLoginAndTheEntity) {
    EmbeddedBackend b(folder);
    struct Case {
        const char* name;
        bool loggedIn;
        bool ownEntity;
        int code;
    };
    const Case cases[] = {{"not logged in", false, true, code::kNotLoggedIn},
                          {"another entity", true, false, code::kNotAllowed},
                          {"its own", true, true, 0}};
    const auto other = Login(b, "ffffffffffffffffffffffffffffffff");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        b.ForgetCredentials();
        platform::EntityKey key = other.entity;
        if (c.loggedIn) {
            const auto mine = Login(b, secret);
            if (c.ownEntity) key = mine.entity;
        }
        EXPECT_EQ(Await(b.GetFiles(key)).error.code, c.code);
        EXPECT_EQ(Await(b.BeginUpload(key, {"notes"})).error.code, c.code);
        EXPECT_EQ(Await(b.AbortUpload(key, {"notes"})).error.code, c.code);
    }
}

TEST_F(BackendTest, AnUploadCycleStoresTheFileAndAddressesServeOnce) {
    EmbeddedBackend b(folder);
    const auto login = Login(b, secret);
    ASSERT_TRUE(Store(b, login.entity, {1, 2, 3}));

    const auto files = Await(b.GetFiles(login.entity));
    ASSERT_TRUE(files.ok());
    ASSERT_EQ(files.value->size(), 1u);
    const platform::FileInfo& f = files.value->front();
    EXPECT_EQ(f.name, "cloud-save");
    EXPECT_EQ(f.size, 3);
    EXPECT_EQ(f.lastModified.kind, platform::DateTime::Kind::Utc);
    EXPECT_TRUE(b.OwnsAddress(f.downloadAddress));
    EXPECT_EQ(Await(b.Download(f.downloadAddress)).body, (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_FALSE(Await(b.Download(f.downloadAddress)).ok) << "an address serves once";
    EXPECT_FALSE(Await(b.Download(std::string(EmbeddedBackend::kScheme) + "download/guess")).ok);
}

TEST_F(BackendTest, ABegunUploadBlocksTheNextUntilAborted) {
    EmbeddedBackend b(folder);
    const auto login = Login(b, secret);
    const auto begun = Await(b.BeginUpload(login.entity, {"cloud-save"}));
    ASSERT_TRUE(begun.ok());
    EXPECT_EQ(Await(b.BeginUpload(login.entity, {"cloud-save"})).error.code,
              code::kFileOperationPending);
    EXPECT_EQ(
        Await(b.FinalizeUpload(login.entity, {"cloud-save"}, platform::DateTime::Min())).error.code,
        code::kNoPendingUpload)
        << "nothing was put";
    ASSERT_TRUE(Await(b.AbortUpload(login.entity, {"cloud-save"})).ok());
    EXPECT_FALSE(Await(b.Upload(begun.value->front().uploadAddress, {1})).ok)
        << "an aborted upload's address is spent";
    EXPECT_TRUE(Store(b, login.entity, {4}));
}

TEST_F(BackendTest, NamesAndSizesAreCapped) {
    EmbeddedBackend b(folder);
    const auto login = Login(b, secret);
    for (const char* bad : {"", "../x", "a/b", "name with space"})
        EXPECT_EQ(Await(b.BeginUpload(login.entity, {bad})).error.code, code::kInvalidRequest)
            << bad;
    const auto begun = Await(b.BeginUpload(login.entity, {"big"}));
    ASSERT_TRUE(begun.ok());
    EXPECT_FALSE(Await(b.Upload(begun.value->front().uploadAddress,
                                std::vector<uint8_t>(EmbeddedBackend::kMaxFileBytes + 1)))
                     .ok);
}

TEST_F(BackendTest, TwoGamesOnOneFolderShareAccountsAndFiles) {
    EmbeddedBackend first(folder);
    EmbeddedBackend second(folder);
    const auto a = Login(first, secret);
    ASSERT_TRUE(Store(first, a.entity, {9, 9}));
    const auto b = Login(second, secret);
    EXPECT_EQ(b.playerId, a.playerId);
    const auto files = Await(second.GetFiles(b.entity));
    ASSERT_TRUE(files.ok());
    ASSERT_EQ(files.value->size(), 1u);
    EXPECT_EQ(Await(second.Download(files.value->front().downloadAddress)).body,
              (std::vector<uint8_t>{9, 9}));
}

// A damaged database is checked on open, kept aside under a name a person finds, and a fresh
// one started: the device login makes the account again instead of failing on every start.
TEST_F(BackendTest, ADamagedDatabaseIsKeptAsideAndAFreshOneStarted) {
    using Bytes = std::vector<uint8_t>;
    struct Case {
        const char* name;
        std::function<Bytes(Bytes)> damage;
        bool setAside;  // an empty file is a new database, nothing to keep
    } cases[] = {
        {"truncated", [](Bytes b) { return (b.resize(b.size() / 2 + 100), b); }, true},
        {"zero length", [](Bytes) { return Bytes{}; }, false},
        {"random bytes",
         [](Bytes b) {
             for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<uint8_t>(i * 131 + 7);
             return b;
         },
         true},
        {"bad header", [](Bytes b) { return (b[0] = 'X', b[5] = 'Y', b); }, true},
        {"damaged middle pages",
         [](Bytes b) {
             // Every page past the first: the schema page stays readable.
             for (size_t i = 4096; i < b.size(); i += 7) b[i] = static_cast<uint8_t>(i);
             return b;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        {
            EmbeddedBackend b(folder);
            const auto a = Login(b, secret);
            // Files enough for several pages.
            ASSERT_TRUE(Store(b, a.entity, Bytes(20000, 5)));
        }
        const Bytes damaged = c.damage(platform::ReadFileBytes(folder / "backend.sqlite"));
        platform::WriteFileAtomically(folder / "backend.sqlite", damaged);
        EmbeddedBackend b(folder);
        const auto login = Await(b.LoginWithDevice({secret, "x86_64", "Linux"}, {}));
        ASSERT_TRUE(login.ok()) << login.error.Report();
        std::vector<std::filesystem::path> kept;
        for (const auto& e : std::filesystem::directory_iterator(folder))
            if (e.path().filename().string().starts_with("backend.sqlite.damaged-"))
                kept.push_back(e.path());
        ASSERT_EQ(kept.size(), c.setAside ? 1u : 0u);
        const std::string notice = b.TakeStorageNotice();
        EXPECT_TRUE(b.TakeStorageNotice().empty()) << "told once";
        if (!c.setAside) {
            EXPECT_TRUE(notice.empty()) << notice;
            continue;
        }
        EXPECT_NE(notice.find(kept[0].filename().string()), std::string::npos)
            << "the player is told where it was kept: " << notice;
        EXPECT_TRUE(login.value->newlyCreated) << "the account is made again";
        EXPECT_EQ(platform::ReadFileBytes(kept[0]), damaged) << "kept as it was";
        EXPECT_GE(CountLogged("was damaged"), 1);
    }
}

// Seeded, so the answer's frame is exact: a real-time run only promises it no earlier.
TEST_F(BackendTest, InjectedErrorsAndLatencyAreHonoured) {
    engine::Application::seed = 1;
    EmbeddedBackend b(folder);
    b.InjectError("LoginWithDevice", code::kServiceUnavailable, 2);
    b.SetLatencyFrames(3);
    auto call = b.LoginWithDevice({secret, "", ""}, {});
    RunFrames(2);
    EXPECT_FALSE(call.IsDone());
    RunFrames(1);
    ASSERT_TRUE(call.IsDone());
    EXPECT_EQ(call.Get().error.code, code::kServiceUnavailable);
    EXPECT_EQ(Await(b.LoginWithDevice({secret, "", ""}, {})).error.code, code::kServiceUnavailable);
    EXPECT_TRUE(Await(b.LoginWithDevice({secret, "", ""}, {})).ok());
}

// Another program's connection to the file, holding a read/write transaction on its own thread.
class Holder {
  public:
    Holder(const std::filesystem::path& file, std::chrono::milliseconds hold) {
        thread_ = std::thread([this, file, hold] {
            sqlite3* db = nullptr;
            sqlite3_open(file.c_str(), &db);
            held_ = sqlite3_exec(db, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr) == SQLITE_OK;
            taken_.store(true);
            std::this_thread::sleep_for(hold);
            sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
            sqlite3_close(db);
            released_.store(true);
        });
        while (!taken_.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~Holder() { thread_.join(); }
    bool held() const { return held_; }
    bool released() const { return released_.load(); }

  private:
    std::thread thread_;
    std::atomic<bool> taken_{false}, released_{false};
    bool held_ = false;
};

// The game's frames go on while another program holds the database: the calls wait on the
// worker, the main thread never waits on SQLite, and the answers come once the lock is gone.
TEST_F(BackendTest, NoFrameWaitsWhileAnotherProgramHoldsTheDatabase) {
    EmbeddedBackend b(folder);
    const auto login = Login(b, secret);
    ASSERT_TRUE(Store(b, login.entity, {1}));
    Holder holder(folder / "backend.sqlite", std::chrono::seconds(5));
    ASSERT_TRUE(holder.held());
    const size_t waitsBefore = b.MainThreadWaits();
    using Clock = std::chrono::steady_clock;
    const auto calling = Clock::now();
    auto files = b.GetFiles(login.entity);
    auto begin = b.BeginUpload(login.entity, {"cloud-save"});
    auto stat = b.UpdateStatistic("level", 3);
    Clock::duration longest = Clock::now() - calling;  // the calls are main-thread time too
    int frames = 0;
    bool answeredWhileHeld = false;
    const auto until = Clock::now() + std::chrono::seconds(20);
    while (!(files.IsDone() && begin.IsDone() && stat.IsDone()) && Clock::now() < until) {
        const auto start = Clock::now();
        RunFrames(1);
        longest = std::max(longest, Clock::now() - start);
        ++frames;
        answeredWhileHeld |= files.IsDone() && !holder.released();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(b.MainThreadWaits(), waitsBefore) << "the main thread waited on the database";
    EXPECT_LT(longest, std::chrono::milliseconds(50)) << "over " << frames << " frames";
    EXPECT_GT(frames, 100) << "frames went on while the lock was held";
    EXPECT_FALSE(answeredWhileHeld);
    ASSERT_TRUE(files.IsDone());
    EXPECT_TRUE(files.Get().ok()) << files.Get().error.Report();
    EXPECT_TRUE(begin.Get().ok()) << begin.Get().error.Report();
    EXPECT_TRUE(stat.Get().ok()) << stat.Get().error.Report();
}

// Answers come in the order of the calls, whatever each call costs.
TEST_F(BackendTest, AnswersComeInTheOrderOfTheCalls) {
    EmbeddedBackend b(folder);
    const auto login = Login(b, secret);
    std::vector<int> order;
    auto big = b.BeginUpload(login.entity, {"big"});
    big.Then([&](const auto&) { order.push_back(0); });
    b.GetFiles(login.entity).Then([&](const auto&) { order.push_back(1); });
    b.WritePlayerEvent("bad name", "").Then([&](const auto&) { order.push_back(2); });
    b.UpdateStatistic("level", 1).Then([&](const auto&) { order.push_back(3); });
    auto last = b.GetFiles(login.entity);
    last.Then([&](const auto&) { order.push_back(4); });
    Await(last);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
}

// A full disk and another program's lock are told as such, and neither is taken for damage:
// nothing is set aside, and the next call after the fault is gone works.
TEST_F(BackendTest, AFullDiskAndALockAreToldApartFromDamage) {
    struct Case {
        const char* name;
        int busyMs;
        int maxPages;  // stands for the disk's room
        std::chrono::milliseconds hold;
        int code;
    } cases[] = {
        {"full disk", 10000, 2, {}, code::kStorageFull},
        {"locked past the wait", 100, 0, std::chrono::milliseconds(1500), code::kStorageBusy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(folder);
        {
            EmbeddedBackend first(folder);
            Login(first, "ffffffffffffffffffffffffffffffff");
        }
        EmbeddedBackend b(folder);
        b.SetStorageLimits(c.busyMs, c.maxPages);
        std::optional<Holder> holder;
        if (c.hold.count() > 0) holder.emplace(folder / "backend.sqlite", c.hold);
        // A new account needs room; a full disk refuses it before a page is written.
        if (c.maxPages > 0) {
            EmbeddedBackend empty(folder / "empty");
            empty.SetStorageLimits(c.busyMs, c.maxPages);
            const auto r = Await(empty.LoginWithDevice({secret, "", ""}, {}));
            EXPECT_EQ(r.error.code, c.code) << r.error.Report();
            EXPECT_NE(r.error.message.find("full"), std::string::npos) << r.error.message;
        } else {
            const auto r = Await(b.LoginWithDevice({secret, "", ""}, {}));
            EXPECT_EQ(r.error.code, c.code) << r.error.Report();
        }
        holder.reset();
        b.SetStorageLimits(10000, 0);
        EXPECT_TRUE(Await(b.LoginWithDevice({secret, "", ""}, {})).ok());
        for (const auto& e : std::filesystem::recursive_directory_iterator(folder))
            EXPECT_EQ(e.path().filename().string().find("damaged"), std::string::npos) << e.path();
    }
}

TEST_F(BackendTest, AFaultsSettingIsTakenWholeOrNotAtAll) {
    EmbeddedBackend b(folder);
    for (const char* bad : {"Get Files", "GetFiles=abc", "GetFiles=", "=1123", "Get;Files"}) {
        EXPECT_FALSE(b.InjectFaults(bad)) << bad;
        EXPECT_TRUE(Await(b.LoginWithDevice({secret, "", ""}, {})).ok()) << bad;
    }
    ASSERT_TRUE(b.InjectFaults("Download,LoginWithDevice=1123"));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Await(b.LoginWithDevice({secret, "", ""}, {})).error.code,
                  code::kServiceUnavailable)
            << "every time";
}

TEST_F(BackendTest, TransfersGoOnlyToTheOwnSchemeOrVerifiedHttps) {
    for (const char* address : {"http://127.0.0.1:9/file", "file:///etc/passwd", "ftp://x/y"}) {
        auto r = Await(platform::TransferGet(address));
        EXPECT_FALSE(r.ok) << address;
        EXPECT_EQ(r.error, "not a transfer address") << address;
    }
}

// Rows of `table` left for `column` = `value` in the folder's database.
int64_t RowsOf(const std::filesystem::path& folder, const std::string& table,
               const std::string& column, const std::string& value) {
    sqlite3* db = nullptr;
    sqlite3_open((folder / "backend.sqlite").c_str(), &db);
    sqlite3_stmt* q = nullptr;
    const std::string sql = "SELECT count(*) FROM " + table + " WHERE " + column + " = ?1";
    sqlite3_prepare_v2(db, sql.c_str(), -1, &q, nullptr);
    sqlite3_bind_text(q, 1, value.c_str(), -1, SQLITE_TRANSIENT);
    const int64_t n = sqlite3_step(q) == SQLITE_ROW ? sqlite3_column_int64(q, 0) : -1;
    sqlite3_finalize(q);
    sqlite3_close(db);
    return n;
}

platform::CatalogItem MailItem(const std::string& id) {
    platform::CatalogItem item;
    item.itemId = id;
    item.itemClass = "MailboxWeeklyQuestItem";
    item.displayName = "Weekly reward";
    item.description = "Well done";
    item.tags = {"quests", "weekly"};
    item.customData = R"({"MIN_APP_VERSION":1.5})";
    item.bundleVirtualCurrencies = platform::CurrencyAmounts{{"NE", 50}};
    item.container = platform::CatalogContainer{platform::CurrencyAmounts{{"SO", 7}, {"XX", 1}},
                                                std::vector<std::string>{"skin_3"}};
    return item;
}

TEST_F(BackendTest, DeletingAnAccountRemovesAllItsRowsAndNoOtherAccounts) {
    EmbeddedBackend b(folder);
    const auto other = Login(b, "ffffffffffffffffffffffffffffffff");
    ASSERT_TRUE(Store(b, other.entity, {1}));
    const auto gone = Login(b, secret);
    ASSERT_TRUE(Store(b, gone.entity, {2}));
    ASSERT_TRUE(Await(b.UpdateStatistic("appVersion", 15)).ok());
    ASSERT_TRUE(Await(b.WritePlayerEvent("opened", "{}")).ok());
    b.PutCatalogItem("test", MailItem("mailbox_a"));
    ASSERT_TRUE(b.GrantItem(gone.playerId, "test", "mailbox_a"));
    ASSERT_TRUE(b.GrantItem(other.playerId, "test", "mailbox_a"));

    ASSERT_TRUE(Await(b.DeleteAccount()).ok());
    EXPECT_FALSE(b.IsLoggedIn());
    for (const auto& [table, column] :
         std::vector<std::pair<std::string, std::string>>{{"accounts", "player_id"},
                                                          {"credentials", "player_id"},
                                                          {"statistics", "player_id"},
                                                          {"player_events", "player_id"},
                                                          {"inventory", "player_id"}})
        EXPECT_EQ(RowsOf(folder, table, column, gone.playerId), 0) << table;
    EXPECT_EQ(RowsOf(folder, "files", "entity_id", gone.entity.id), 0);
    EXPECT_EQ(RowsOf(folder, "files", "entity_id", other.entity.id), 1);
    EXPECT_EQ(RowsOf(folder, "inventory", "player_id", other.playerId), 1);
    EXPECT_EQ(b.PlayerIds(), std::vector<std::string>{other.playerId});

    // The same install logs in as a new player.
    const auto again = Login(b, secret);
    EXPECT_TRUE(again.newlyCreated);
    EXPECT_NE(again.playerId, gone.playerId);
}

TEST_F(BackendTest, ADeletionThatFailsOrHasNoLoginDeletesNothing) {
    EmbeddedBackend b(folder);
    auto unasked = Await(b.DeleteAccount());
    EXPECT_EQ(unasked.error.code, code::kNotLoggedIn);
    const auto a = Login(b, secret);
    b.InjectError("DeleteAccount", code::kServiceUnavailable);
    EXPECT_EQ(Await(b.DeleteAccount()).error.code, code::kServiceUnavailable);
    EXPECT_TRUE(b.IsLoggedIn());
    EXPECT_EQ(RowsOf(folder, "accounts", "player_id", a.playerId), 1);
    EXPECT_FALSE(Login(b, secret).newlyCreated);
}

// A second game on the deleted account is logged out at its next call: it can neither read
// nor bring back the deleted files, and its next login makes a new account.
TEST_F(BackendTest, ASecondDeviceOfADeletedAccountIsLoggedOut) {
    EmbeddedBackend first(folder);
    EmbeddedBackend second(folder);
    const auto a = Login(first, secret);
    const auto b = Login(second, secret);
    ASSERT_EQ(a.playerId, b.playerId);
    auto begin = Await(second.BeginUpload(b.entity, {"cloud-save"}));
    ASSERT_TRUE(begin.ok());
    ASSERT_TRUE(Await(second.Upload(begin.value->front().uploadAddress, {5})).ok);
    ASSERT_TRUE(Await(first.DeleteAccount()).ok());

    EXPECT_EQ(Await(second.FinalizeUpload(b.entity, {"cloud-save"}, {})).error.code,
              code::kNotLoggedIn);
    EXPECT_EQ(Await(second.GetFiles(b.entity)).error.code, code::kNotLoggedIn);
    EXPECT_EQ(Await(second.GetUserInventory()).error.code, code::kNotLoggedIn);
    EXPECT_EQ(RowsOf(folder, "files", "entity_id", b.entity.id), 0);
    EXPECT_TRUE(Login(second, secret).newlyCreated);
}

TEST_F(BackendTest, MailIsGrantedListedAndUnlockedOnce) {
    EmbeddedBackend b(folder);
    const auto a = Login(b, secret);
    const auto stranger = Login(b, "ffffffffffffffffffffffffffffffff");
    b.PutCatalogItem("test", MailItem("mailbox_a"));
    EXPECT_FALSE(b.GrantItem(a.playerId, "test", "mailbox_missing"));
    EXPECT_FALSE(b.GrantItem("nobody", "test", "mailbox_a"));
    const auto mine = b.GrantItem(a.playerId, "test", "mailbox_a");
    const auto theirs = b.GrantItem(stranger.playerId, "test", "mailbox_a");
    ASSERT_TRUE(mine && theirs);

    Login(b, secret);
    const auto items = Await(b.GetUserInventory());
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items.value->size(), 1u);
    EXPECT_EQ(items.value->front().itemInstanceId, *mine);
    EXPECT_EQ(items.value->front().itemId, "mailbox_a");
    EXPECT_EQ(items.value->front().catalogVersion, "test");
    ASSERT_TRUE(items.value->front().purchaseDate);
    EXPECT_GT(items.value->front().purchaseDate->ticks, 0);

    EXPECT_EQ(Await(b.UnlockContainerInstance("test", *theirs)).error.code, code::kNotAllowed);
    EXPECT_EQ(Await(b.UnlockContainerInstance("other", *mine)).error.code, code::kNotAllowed);
    EXPECT_TRUE(Await(b.UnlockContainerInstance("test", *mine)).ok());
    EXPECT_EQ(Await(b.UnlockContainerInstance("test", *mine)).error.code, code::kNotAllowed);
    EXPECT_TRUE(Await(b.GetUserInventory()).value->empty());
}

TEST_F(BackendTest, ACatalogueItemReadsBackAsWritten) {
    EmbeddedBackend b(folder);
    Login(b, secret);
    platform::CatalogItem plain;
    plain.itemId = "skin_3";
    plain.itemClass = "NecromancerSkin";
    plain.customData = R"({"Id":3,"Type":1})";
    b.PutCatalogItem("test", MailItem("mailbox_a"));
    b.PutCatalogItem("test", plain);
    b.PutCatalogItem("other", MailItem("mailbox_b"));
    const auto items = Await(b.GetCatalogItems("test"));
    ASSERT_TRUE(items.ok());
    ASSERT_EQ(items.value->size(), 2u);
    const platform::CatalogItem& mail = items.value->at(0);
    const platform::CatalogItem expected = MailItem("mailbox_a");
    EXPECT_EQ(mail.itemId, expected.itemId);
    EXPECT_EQ(mail.itemClass, expected.itemClass);
    EXPECT_EQ(mail.displayName, expected.displayName);
    EXPECT_EQ(mail.description, expected.description);
    EXPECT_EQ(mail.tags, expected.tags);
    EXPECT_EQ(mail.customData, expected.customData);
    EXPECT_EQ(mail.bundleVirtualCurrencies, expected.bundleVirtualCurrencies);
    ASSERT_TRUE(mail.container);
    EXPECT_EQ(mail.container->virtualCurrencyContents, expected.container->virtualCurrencyContents);
    EXPECT_EQ(mail.container->itemContents, expected.container->itemContents);
    // No bundle and no container stay absent, not empty.
    EXPECT_FALSE(items.value->at(1).bundleVirtualCurrencies);
    EXPECT_FALSE(items.value->at(1).container);
}

TEST_F(BackendTest, AnAccountsCreationTimeCanBeSet) {
    EmbeddedBackend b(folder);
    const auto a = Login(b, secret);
    const platform::DateTime then{
        a.created.ticks - 30 * 86400 * platform::DateTime::kTicksPerSecond,
        platform::DateTime::Kind::Utc};
    EXPECT_TRUE(b.SetAccountCreated(a.playerId, then));
    EXPECT_FALSE(b.SetAccountCreated("nobody", then));
    EXPECT_EQ(Login(b, secret).created.ticks, then.ticks);
}

}  // namespace
}  // namespace dusk::test
