#include "platform/backend/EmbeddedBackend.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/backend/DeviceId.h"
#include "platform/backend/PlatformSignIn.h"

namespace dusk::platform {

namespace {

constexpr const char* kEntityType = "title_player_account";
constexpr int64_t kTokenSeconds = 24 * 3600;

struct StorageError : std::runtime_error {
    explicit StorageError(const std::string& what, int rc = SQLITE_ERROR)
        : std::runtime_error(what), rc(rc) {}
    int rc;
};

// A storage failure as the back end answers it: a full disk and a database another program
// holds are told apart from other failures, so the player can be told what to do.
BackendError StorageAnswer(const StorageError& e) {
    switch (e.rc & 0xff) {
        case SQLITE_FULL:
            return {backend_code::kStorageFull, std::string("the disk is full: ") + e.what()};
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {backend_code::kStorageBusy,
                    std::string("the database is in use by another program: ") + e.what()};
        default:
            return {backend_code::kStorageFailed, e.what()};
    }
}

// One prepared statement; values are bound, never spliced into the text.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (const int rc = sqlite3_prepare_v2(db, sql, -1, &s_, nullptr); rc != SQLITE_OK)
            throw StorageError(sqlite3_errmsg(db), rc);
    }
    ~Statement() { sqlite3_finalize(s_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int i, const std::string& text) {
        Check(
            sqlite3_bind_text(s_, i, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT));
        return *this;
    }
    Statement& Bind(int i, int64_t value) {
        Check(sqlite3_bind_int64(s_, i, value));
        return *this;
    }
    Statement& BindBlob(int i, const std::vector<uint8_t>& bytes) {
        Check(sqlite3_bind_blob64(s_, i, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
        return *this;
    }
    // True while a row is there.
    bool Step() {
        const int rc = sqlite3_step(s_);
        if (rc == SQLITE_ROW) return true;
        if (rc == SQLITE_DONE) return false;
        throw StorageError(sqlite3_errmsg(db_), rc);
    }
    std::string Text(int col) const {
        const auto* p = sqlite3_column_text(s_, col);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(s_, col)))
                 : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    sqlite3_stmt* Raw() const { return s_; }
    std::vector<uint8_t> Blob(int col) const {
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s_, col));
        return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(s_, col))
                 : std::vector<uint8_t>();
    }

  private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) throw StorageError(sqlite3_errmsg(db_), rc);
    }
    sqlite3* db_;
    sqlite3_stmt* s_ = nullptr;
};

constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts(player_id TEXT PRIMARY KEY, entity_id TEXT NOT NULL UNIQUE,
  created INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS credentials(kind TEXT NOT NULL, digest TEXT NOT NULL,
  player_id TEXT NOT NULL, PRIMARY KEY(kind, digest));
CREATE TABLE IF NOT EXISTS statistics(player_id TEXT NOT NULL, name TEXT NOT NULL,
  value INTEGER NOT NULL, PRIMARY KEY(player_id, name));
CREATE TABLE IF NOT EXISTS files(entity_id TEXT NOT NULL, name TEXT NOT NULL,
  content BLOB NOT NULL, modified INTEGER NOT NULL, PRIMARY KEY(entity_id, name));
CREATE TABLE IF NOT EXISTS pending_uploads(entity_id TEXT NOT NULL, name TEXT NOT NULL,
  content BLOB, PRIMARY KEY(entity_id, name));
CREATE TABLE IF NOT EXISTS player_events(id INTEGER PRIMARY KEY, player_id TEXT NOT NULL,
  name TEXT NOT NULL, body TEXT NOT NULL, time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS catalog_items(version TEXT NOT NULL, item_id TEXT NOT NULL,
  item TEXT NOT NULL, PRIMARY KEY(version, item_id));
CREATE TABLE IF NOT EXISTS inventory(instance_id TEXT PRIMARY KEY, player_id TEXT NOT NULL,
  item_id TEXT NOT NULL, catalog_version TEXT NOT NULL, granted INTEGER);
)";

// A catalogue item is kept as one JSON text: its shape is the catalogue's, not the database's.
nlohmann::json ToJson(const CatalogItem& item) {
    nlohmann::json j = {{"ItemId", item.itemId},
                        {"ItemClass", item.itemClass},
                        {"DisplayName", item.displayName},
                        {"Description", item.description},
                        {"Tags", item.tags},
                        {"CustomData", item.customData}};
    if (item.bundleVirtualCurrencies)
        j["Bundle"] = {{"BundledVirtualCurrencies", *item.bundleVirtualCurrencies}};
    if (item.container) {
        nlohmann::json c = nlohmann::json::object();
        if (item.container->virtualCurrencyContents)
            c["VirtualCurrencyContents"] = *item.container->virtualCurrencyContents;
        if (item.container->itemContents) c["ItemContents"] = *item.container->itemContents;
        j["Container"] = std::move(c);
    }
    return j;
}

CatalogItem CatalogItemFromJson(const std::string& text) {
    const nlohmann::json j = nlohmann::json::parse(text);
    CatalogItem item;
    item.itemId = j.value("ItemId", "");
    item.itemClass = j.value("ItemClass", "");
    item.displayName = j.value("DisplayName", "");
    item.description = j.value("Description", "");
    item.tags = j.value("Tags", std::vector<std::string>{});
    item.customData = j.value("CustomData", "");
    if (const auto b = j.find("Bundle"); b != j.end())
        if (const auto v = b->find("BundledVirtualCurrencies"); v != b->end())
            item.bundleVirtualCurrencies = v->get<CurrencyAmounts>();
    if (const auto c = j.find("Container"); c != j.end()) {
        CatalogContainer container;
        if (const auto v = c->find("VirtualCurrencyContents"); v != c->end())
            container.virtualCurrencyContents = v->get<CurrencyAmounts>();
        if (const auto v = c->find("ItemContents"); v != c->end())
            container.itemContents = v->get<std::vector<std::string>>();
        item.container = std::move(container);
    }
    return item;
}

std::string Digest(std::string_view kind, std::string_view secret) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int n = 0;
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    const std::string salted = fmt::format("duskbinder-backend:{}:{}", kind, secret);
    const bool ok = ctx && EVP_DigestInit_ex(ctx, EVP_sha256(), nullptr) == 1 &&
                    EVP_DigestUpdate(ctx, salted.data(), salted.size()) == 1 &&
                    EVP_DigestFinal_ex(ctx, out, &n) == 1;
    EVP_MD_CTX_free(ctx);
    if (!ok) throw StorageError("no digest");
    std::string hex;
    for (unsigned i = 0; i < n; ++i) hex += fmt::format("{:02x}", out[i]);
    return hex;
}

bool IsFileName(const std::string& name) {
    return !name.empty() && name.size() <= EmbeddedBackend::kMaxNameLength &&
           name.find("..") == std::string::npos &&
           std::all_of(name.begin(), name.end(), [](unsigned char c) {
               return std::isalnum(c) || c == '-' || c == '_' || c == '.';
           });
}

template <class T>
BackendResult<T> Ok(T value) {
    return {std::move(value), {}};
}
template <class T>
BackendResult<T> Err(int code, std::string message) {
    return {std::nullopt, {code, std::move(message)}};
}

struct Session {
    std::string playerId;
    std::string entityId;
};

struct Token {
    bool upload = false;
    std::string entityId;
    std::string name;
};

// Every statement's result counts: a transaction that cannot begin or commit is an error,
// never a success. A commit refused once (busy) is tried again before it is rolled back.
void Exec(sqlite3* d, const char* sql) {
    if (const int rc = sqlite3_exec(d, sql, nullptr, nullptr, nullptr); rc != SQLITE_OK)
        throw StorageError(std::string(sql) + ": " + sqlite3_errmsg(d), rc);
}
void Commit(sqlite3* d) {
    if (sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Exec(d, "COMMIT");
}
void Rollback(sqlite3* d) {
    // Already rolled back by SQLite after some failures; nothing more to do then.
    if (sqlite3_get_autocommit(d) == 0) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
}

// What only the worker thread touches: the connection, the session and the one-time addresses.
struct Store {
    std::filesystem::path folder;
    sqlite3* db = nullptr;
    std::optional<Session> session;
    std::map<std::string, Token> tokens;
    // A call waits this long for another program's lock before it is answered kStorageBusy.
    int busyMs = 10000;
    int maxPages = 0;      // tests: a page cap stands for a full disk (0: none)
    std::string recovery;  // what was done about a damaged database, for the log
    std::string notice;    // the same in the player's words

    ~Store() {
        if (db) sqlite3_close(db);
    }

    sqlite3* Db() {
        if (db) return db;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "backend.sqlite";
        const Opened first = Open(path);
        if (first.ok) return db;
        if (!first.damaged) throw StorageError(first.why, first.rc);
        // A damaged file would keep the player out on every start: it is kept for a person to
        // look at, and a fresh one takes its place; the device login makes the account again.
        const std::filesystem::path aside = MoveDamaged(path);
        recovery = fmt::format(
            "the back-end database {} was damaged ({}); it was kept as {} and a new one was "
            "started",
            path.string(), first.why, aside.string());
        notice = fmt::format(
            "The game's account data on this computer was damaged and could not be read. It "
            "was kept as {} in the Backend folder and a new one was started.\n\nYour "
            "progress on this computer is kept.",
            aside.filename().string());
        const Opened fresh = Open(path);
        if (!fresh.ok) throw StorageError(fresh.why, fresh.rc);
        return db;
    }

    struct Opened {
        bool ok = false;
        bool damaged = false;
        std::string why;
        int rc = SQLITE_OK;
    };

    void ApplyLimits() {
        sqlite3_busy_timeout(db, busyMs);
        if (maxPages > 0) Exec(db, fmt::format("PRAGMA max_page_count = {}", maxPages).c_str());
    }

    // Opens and checks the file, leaving `db` open only when it is usable.
    Opened Open(const std::filesystem::path& path) {
        auto fail = [this](int rc, std::string why) {
            if (db) sqlite3_close(db);
            db = nullptr;
            if ((rc & 0xff) == SQLITE_FULL) why = "the disk is full";
            return Opened{false, rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB, std::move(why), rc};
        };
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : "cannot open");
        try {
            ApplyLimits();
        } catch (const StorageError& e) {
            return fail(e.rc, e.what());
        }
        std::string check;
        char* error = nullptr;
        rc = sqlite3_exec(
            db, "PRAGMA quick_check",
            [](void* out, int, char** values, char**) {
                auto& text = *static_cast<std::string*>(out);
                if (text.empty() && values[0]) text = values[0];
                return 0;
            },
            &check, &error);
        std::string why = error ? error : (db ? sqlite3_errmsg(db) : "");
        sqlite3_free(error);
        error = nullptr;
        if (rc != SQLITE_OK) return fail(rc, why);
        if (check != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + check);
        rc = sqlite3_exec(db, kSchema, nullptr, nullptr, &error);
        why = error ? error : "schema";
        sqlite3_free(error);
        if (rc != SQLITE_OK) return fail(rc, why);
        return {true, false, {}, SQLITE_OK};
    }

    // "backend.sqlite" becomes "backend.sqlite.damaged-<UTC date and time>" (its journal too).
    static std::filesystem::path MoveDamaged(const std::filesystem::path& path) {
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        char stamp[32];
        std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
        std::filesystem::path aside = path;
        aside += std::string(".damaged-") + stamp;
        std::error_code ec;
        std::filesystem::rename(path, aside, ec);
        if (ec)
            throw StorageError("the damaged " + path.string() +
                               " cannot be moved aside: " + ec.message());
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::filesystem::path extra = path;
            extra += suffix;
            std::filesystem::path extraAside = aside;
            extraAside += suffix;
            std::filesystem::rename(extra, extraAside, ec);  // mostly absent
        }
        return aside;
    }

    // A logged-in session whose account still stands (another device may have deleted it:
    // then the session is over), or the error to answer.
    std::optional<BackendError> CheckSession() {
        if (session) {
            Statement q(Db(), "SELECT 1 FROM accounts WHERE player_id = ?1");
            q.Bind(1, session->playerId);
            if (q.Step()) return std::nullopt;
            session.reset();
            tokens.clear();
        }
        return BackendError{backend_code::kNotLoggedIn, "not logged in"};
    }

    // The logged-in session owning `entity`, or the error to answer.
    std::optional<BackendError> CheckEntity(const EntityKey& entity) {
        if (auto e = CheckSession()) return e;
        if (entity.id != session->entityId || entity.type != kEntityType)
            return BackendError{backend_code::kNotAllowed, "not the logged-in entity"};
        return std::nullopt;
    }

    BackendResult<LoginResult> Login(const std::string& kind, const std::string& secret,
                                     const LoginOptions& options) {
        sqlite3* d = Db();
        const std::string digest = Digest(kind, secret);
        LoginResult result;
        Statement find(d,
                       "SELECT a.player_id, a.entity_id, a.created FROM credentials c "
                       "JOIN accounts a ON a.player_id = c.player_id "
                       "WHERE c.kind = ?1 AND c.digest = ?2");
        find.Bind(1, kind).Bind(2, digest);
        if (find.Step()) {
            result.playerId = find.Text(0);
            result.entity.id = find.Text(1);
            result.created = DateTime{find.Int(2), DateTime::Kind::Utc};
        } else {
            if (!options.createAccount)
                return Err<LoginResult>(backend_code::kNotAllowed, "no such account");
            result.playerId = RandomHex(8);
            result.entity.id = RandomHex(8);
            result.created = UtcNowDateTime();
            result.newlyCreated = true;
            Exec(d, "BEGIN IMMEDIATE");
            try {
                Statement(d,
                          "INSERT INTO accounts(player_id, entity_id, created) "
                          "VALUES(?1, ?2, ?3)")
                    .Bind(1, result.playerId)
                    .Bind(2, result.entity.id)
                    .Bind(3, result.created.ticks)
                    .Step();
                Statement(d, "INSERT INTO credentials(kind, digest, player_id) VALUES(?1, ?2, ?3)")
                    .Bind(1, kind)
                    .Bind(2, digest)
                    .Bind(3, result.playerId)
                    .Step();
                Commit(d);
            } catch (...) {
                Rollback(d);
                throw;
            }
        }
        result.entity.type = kEntityType;
        result.sessionTicket = RandomHex(16);
        result.entityToken = RandomHex(16);
        result.tokenExpiration = UtcNowDateTime();
        result.tokenExpiration.ticks += kTokenSeconds * DateTime::kTicksPerSecond;
        if (!options.info.accountInfo) result.created = {};
        session = Session{result.playerId, result.entity.id};
        return Ok(std::move(result));
    }

    std::string NewToken(bool upload, const std::string& entityId, const std::string& name) {
        std::string token = RandomHex(16);
        tokens[token] = Token{upload, entityId, name};
        return std::string(EmbeddedBackend::kScheme) + (upload ? "upload/" : "download/") + token;
    }

    // The token of `address` for the kind of transfer, spent; none when unknown.
    std::optional<Token> Spend(const std::string& address, bool upload) {
        const std::string prefix =
            std::string(EmbeddedBackend::kScheme) + (upload ? "upload/" : "download/");
        if (!address.starts_with(prefix)) return std::nullopt;
        auto it = tokens.find(address.substr(prefix.size()));
        if (it == tokens.end() || it->second.upload != upload) return std::nullopt;
        Token t = std::move(it->second);
        tokens.erase(it);
        return t;
    }
};

// One thread runs the jobs in the order they were posted; it ends when asked, after the jobs
// still queued, so pending writes are made before the program goes.
class Worker {
  public:
    Worker() : thread_([this] { Run(); }) {}
    ~Worker() {
        {
            std::lock_guard lock(m_);
            stop_ = true;
        }
        cv_.notify_one();
        thread_.join();
    }
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    void Post(std::function<void()> job) {
        {
            std::lock_guard lock(m_);
            jobs_.push_back(std::move(job));
        }
        cv_.notify_one();
    }

  private:
    void Run() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_);
                cv_.wait(lock, [this] { return stop_ || !jobs_.empty(); });
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }
    std::mutex m_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> jobs_;
    bool stop_ = false;
    std::thread thread_;
};

// A job's answer, handed from the worker to the main thread.
template <class T>
struct Slot {
    std::optional<T> value;
    std::string recovery, notice;
    std::atomic<bool> done{false};
    std::mutex m;
    std::condition_variable cv;

    void Set(T v, std::string r = {}, std::string n = {}) {
        value.emplace(std::move(v));
        recovery = std::move(r);
        notice = std::move(n);
        {
            std::lock_guard lock(m);
            done.store(true, std::memory_order_release);
        }
        cv.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m);
        cv.wait(lock, [this] { return done.load(std::memory_order_acquire); });
    }
};

// The main thread's side: what the game asks between frames without touching the database.
struct MainSide {
    bool loggedIn = false;
    uint64_t generation = 0;  // a forgotten session starts a new one
    std::string notice;
    size_t waits = 0;
};

}  // namespace

struct EmbeddedBackend::Impl {
    Store store;
    std::shared_ptr<MainSide> main = std::make_shared<MainSide>();
    struct Fault {
        int code;
        int times;
    };
    std::map<std::string, std::deque<Fault>> injected;  // call -> faults, in order
    int latency = 1;
    // Last, so it is joined before the store closes its connection.
    Worker worker;

    // The code an injected failure of `call` fails with, once.
    std::optional<int> Injected(const std::string& call) {
        auto it = injected.find(call);
        if (it == injected.end() || it->second.empty()) return std::nullopt;
        Fault& f = it->second.front();
        const int code = f.code;
        if (--f.times <= 0) it->second.pop_front();
        return code;
    }

    // Runs `work` on the worker; its answer (or `failed(what)` for what it threw) is delivered
    // at a frame start after `latency` frames, never waited for unless the run is seeded. The
    // worker takes jobs in order, so answers come in the order of the calls.
    template <class T, class Work, class Failed>
    Operation<T> Run(Work work, Failed failed, std::function<void(const T&)> after = nullptr) {
        auto slot = std::make_shared<Slot<T>>();
        worker.Post([this, slot, work = std::move(work), failed]() mutable {
            std::optional<T> value;
            try {
                value.emplace(work(store));
            } catch (const StorageError& e) {
                value.emplace(failed(StorageAnswer(e)));
            } catch (const std::exception& e) {
                value.emplace(failed(BackendError{backend_code::kStorageFailed, e.what()}));
            }
            slot->Set(std::move(*value), std::exchange(store.recovery, {}),
                      std::exchange(store.notice, {}));
        });
        auto op = Operation<T>::Pending();
        auto frames = std::make_shared<int>(latency);
        detail::DeliverAtFrameStart(
            [op, frames, slot, side = main, after = std::move(after)](bool wait) {
                if (*frames > 1) {
                    --*frames;
                    return false;
                }
                if (!slot->done.load(std::memory_order_acquire)) {
                    if (!wait) return false;
                    ++side->waits;
                    slot->Wait();
                }
                // Logged here, not on the worker, so a seeded run's log keeps its order.
                if (!slot->recovery.empty()) engine::Log::Error("backend: {}", slot->recovery);
                if (!slot->notice.empty()) side->notice = std::move(slot->notice);
                if (after) after(*slot->value);
                op.Complete(std::move(*slot->value));
                return true;
            });
        return op;
    }

    // A back-end call: an injected failure of `call`, or `work`'s answer.
    template <class T>
    BackendCall<T> Call(const std::string& call, std::function<BackendResult<T>(Store&)> work,
                        std::function<void(const BackendResult<T>&)> after = nullptr) {
        if (auto code = Injected(call)) {
            work = [code = *code, call](Store&) {
                return Err<T>(code, "injected failure of " + call);
            };
        }
        return Run<BackendResult<T>>(
            std::move(work), [](const BackendError& e) { return Err<T>(e.code, e.message); },
            std::move(after));
    }

    Operation<TransferResult> Transfer(const std::string& call,
                                       std::function<TransferResult(Store&)> work) {
        if (Injected(call)) work = [](Store&) { return TransferResult{false, {}, "injected"}; };
        return Run<TransferResult>(std::move(work), [](const BackendError& e) {
            return TransferResult{false, {}, e.message};
        });
    }

    // Tests and tools: runs `work` on the worker and waits for it.
    template <class F>
    auto Sync(F work) {
        using R = decltype(work(store));
        Slot<R> slot;
        std::exception_ptr thrown;
        worker.Post([&] {
            try {
                slot.Set(work(store));
            } catch (...) {
                thrown = std::current_exception();
                slot.Set(R{});
            }
        });
        slot.Wait();
        if (thrown) std::rethrow_exception(thrown);
        return std::move(*slot.value);
    }

    // A login's answer, on the main thread: logged in unless the session was forgotten since.
    std::function<void(const BackendResult<LoginResult>&)> OnLogin() {
        return [side = main, generation = main->generation](const auto& r) {
            if (r.ok() && side->generation == generation) side->loggedIn = true;
        };
    }
};

std::string BackendError::Report() const { return fmt::format("{}: {}", code, message); }

EmbeddedBackend::EmbeddedBackend(std::filesystem::path folder) : impl_(std::make_unique<Impl>()) {
    impl_->store.folder = std::move(folder);  // before any job: the queue's lock hands it over
}

EmbeddedBackend::~EmbeddedBackend() = default;

std::filesystem::path EmbeddedBackend::DefaultFolder() {
    if (const char* dir = std::getenv(kFolderSetting); dir && *dir) return dir;
    return DataFolder::PathOf("Backend");
}

BackendCall<LoginResult> EmbeddedBackend::LoginWithDevice(const DeviceLogin& device,
                                                          const LoginOptions& options) {
    return impl_->Call<LoginResult>(
        "LoginWithDevice",
        [device, options](Store& s) {
            if (device.deviceId.size() < 16)
                return Err<LoginResult>(backend_code::kInvalidRequest, "unusable device id");
            return s.Login("device", device.deviceId, options);
        },
        impl_->OnLogin());
}

BackendCall<LoginResult> EmbeddedBackend::LoginWithSignInCode(const std::string& code,
                                                              const LoginOptions& options) {
    // The code is redeemed here: the sign-in's records belong to the main thread.
    const std::optional<std::string> user = PlatformSignIn::Redeem(code);
    return impl_->Call<LoginResult>(
        "LoginWithSignInCode",
        [user, options](Store& s) {
            if (!user)
                return Err<LoginResult>(backend_code::kSignInRefused, "sign-in code refused");
            return s.Login("signin", *user, options);
        },
        impl_->OnLogin());
}

bool EmbeddedBackend::IsLoggedIn() const { return impl_->main->loggedIn; }

void EmbeddedBackend::ForgetCredentials() {
    impl_->main->loggedIn = false;
    ++impl_->main->generation;
    impl_->worker.Post([s = &impl_->store] {
        s->session.reset();
        s->tokens.clear();
    });
}

std::string EmbeddedBackend::TakeStorageNotice() { return std::exchange(impl_->main->notice, {}); }

BackendCall<Done> EmbeddedBackend::UpdateStatistic(const std::string& name, int32_t value) {
    return impl_->Call<Done>("UpdateStatistic", [name, value](Store& s) {
        if (auto e = s.CheckSession()) return Err<Done>(e->code, e->message);
        if (!IsFileName(name)) return Err<Done>(backend_code::kInvalidRequest, "bad name");
        Statement(s.Db(),
                  "INSERT INTO statistics(player_id, name, value) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value")
            .Bind(1, s.session->playerId)
            .Bind(2, name)
            .Bind(3, value)
            .Step();
        return Ok(Done{});
    });
}

BackendCall<std::vector<FileInfo>> EmbeddedBackend::GetFiles(const EntityKey& entity) {
    using Files = std::vector<FileInfo>;
    return impl_->Call<Files>("GetFiles", [entity](Store& s) {
        if (auto e = s.CheckEntity(entity)) return Err<Files>(e->code, e->message);
        Statement q(s.Db(),
                    "SELECT name, modified, length(content) FROM files "
                    "WHERE entity_id = ?1 ORDER BY name");
        q.Bind(1, entity.id);
        Files files;
        while (q.Step()) {
            FileInfo f;
            f.name = q.Text(0);
            f.lastModified = DateTime{q.Int(1), DateTime::Kind::Utc};
            f.size = q.Int(2);
            f.downloadAddress = s.NewToken(false, entity.id, f.name);
            files.push_back(std::move(f));
        }
        return Ok(std::move(files));
    });
}

BackendCall<std::vector<UploadDetail>> EmbeddedBackend::BeginUpload(
    const EntityKey& entity, const std::vector<std::string>& names) {
    using Details = std::vector<UploadDetail>;
    return impl_->Call<Details>("BeginUpload", [entity, names](Store& s) {
        if (auto e = s.CheckEntity(entity)) return Err<Details>(e->code, e->message);
        if (names.empty() || !std::all_of(names.begin(), names.end(), IsFileName))
            return Err<Details>(backend_code::kInvalidRequest, "bad file name");
        sqlite3* d = s.Db();
        for (const auto& name : names) {
            Statement pending(d,
                              "SELECT 1 FROM pending_uploads WHERE entity_id = ?1 AND name = ?2");
            pending.Bind(1, entity.id).Bind(2, name);
            if (pending.Step())
                return Err<Details>(backend_code::kFileOperationPending,
                                    "an upload of " + name + " is still pending");
        }
        Statement count(d, "SELECT count(*) FROM files WHERE entity_id = ?1");
        count.Bind(1, entity.id);
        count.Step();
        if (static_cast<size_t>(count.Int(0)) + names.size() > kMaxFilesPerEntity)
            return Err<Details>(backend_code::kTooLarge, "too many files");
        Details details;
        for (const auto& name : names) {
            Statement(d,
                      "INSERT INTO pending_uploads(entity_id, name, content) VALUES(?1, ?2, NULL)")
                .Bind(1, entity.id)
                .Bind(2, name)
                .Step();
            details.push_back({name, s.NewToken(true, entity.id, name)});
        }
        return Ok(std::move(details));
    });
}

BackendCall<DateTime> EmbeddedBackend::FinalizeUpload(const EntityKey& entity,
                                                      const std::vector<std::string>& names,
                                                      DateTime base) {
    return impl_->Call<DateTime>("FinalizeUpload", [entity, names, base](Store& s) {
        if (auto e = s.CheckEntity(entity)) return Err<DateTime>(e->code, e->message);
        sqlite3* d = s.Db();
        for (const auto& name : names) {
            Statement q(d,
                        "SELECT content FROM pending_uploads "
                        "WHERE entity_id = ?1 AND name = ?2 AND content IS NOT NULL");
            q.Bind(1, entity.id).Bind(2, name);
            if (!q.Step())
                return Err<DateTime>(backend_code::kNoPendingUpload,
                                     "nothing uploaded for " + name);
        }
        const DateTime now = UtcNowDateTime();
        Exec(d, "BEGIN IMMEDIATE");
        try {
            for (const auto& name : names) {
                // Checked inside the transaction: another folder's upload cannot slip between.
                Statement stored(d,
                                 "SELECT modified FROM files WHERE entity_id = ?1 AND name = ?2");
                stored.Bind(1, entity.id).Bind(2, name);
                if (stored.Step() && stored.Int(0) > base.ticks) {
                    Rollback(d);
                    // The refused bytes are dropped, so the next upload can begin at once.
                    for (const auto& n : names)
                        Statement(d,
                                  "DELETE FROM pending_uploads WHERE entity_id = ?1 AND name = ?2")
                            .Bind(1, entity.id)
                            .Bind(2, n)
                            .Step();
                    return Err<DateTime>(
                        backend_code::kStaleUpload,
                        name + " changed after the copy this upload was made from");
                }
                Statement(d,
                          "INSERT OR REPLACE INTO files(entity_id, name, content, modified) "
                          "SELECT entity_id, name, content, ?3 FROM pending_uploads "
                          "WHERE entity_id = ?1 AND name = ?2")
                    .Bind(1, entity.id)
                    .Bind(2, name)
                    .Bind(3, now.ticks)
                    .Step();
                Statement(d, "DELETE FROM pending_uploads WHERE entity_id = ?1 AND name = ?2")
                    .Bind(1, entity.id)
                    .Bind(2, name)
                    .Step();
            }
            Commit(d);
        } catch (...) {
            Rollback(d);
            throw;
        }
        return Ok(now);
    });
}

BackendCall<Done> EmbeddedBackend::AbortUpload(const EntityKey& entity,
                                               const std::vector<std::string>& names) {
    return impl_->Call<Done>("AbortUpload", [entity, names](Store& s) {
        if (auto e = s.CheckEntity(entity)) return Err<Done>(e->code, e->message);
        for (const auto& name : names)
            Statement(s.Db(), "DELETE FROM pending_uploads WHERE entity_id = ?1 AND name = ?2")
                .Bind(1, entity.id)
                .Bind(2, name)
                .Step();
        std::erase_if(s.tokens, [&](const auto& t) {
            return t.second.upload && t.second.entityId == entity.id &&
                   std::find(names.begin(), names.end(), t.second.name) != names.end();
        });
        return Ok(Done{});
    });
}

BackendCall<Done> EmbeddedBackend::WritePlayerEvent(const std::string& name,
                                                    const std::string& body) {
    return impl_->Call<Done>("WritePlayerEvent", [name, body](Store& s) {
        if (auto e = s.CheckSession()) return Err<Done>(e->code, e->message);
        if (!IsFileName(name) || body.size() > kMaxEventBytes)
            return Err<Done>(backend_code::kInvalidRequest, "bad event");
        Statement(s.Db(),
                  "INSERT INTO player_events(player_id, name, body, time) VALUES(?1, ?2, ?3, ?4)")
            .Bind(1, s.session->playerId)
            .Bind(2, name)
            .Bind(3, body)
            .Bind(4, UtcNowDateTime().ticks)
            .Step();
        return Ok(Done{});
    });
}

BackendCall<Done> EmbeddedBackend::DeleteAccount() {
    return impl_->Call<Done>(
        "DeleteAccount",
        [](Store& s) {
            if (auto e = s.CheckSession()) return Err<Done>(e->code, e->message);
            const Session gone = *s.session;
            sqlite3* d = s.Db();
            Exec(d, "BEGIN IMMEDIATE");
            try {
                for (const char* sql : {"DELETE FROM credentials WHERE player_id = ?1",
                                        "DELETE FROM statistics WHERE player_id = ?1",
                                        "DELETE FROM player_events WHERE player_id = ?1",
                                        "DELETE FROM inventory WHERE player_id = ?1",
                                        "DELETE FROM accounts WHERE player_id = ?1"})
                    Statement(d, sql).Bind(1, gone.playerId).Step();
                for (const char* sql : {"DELETE FROM files WHERE entity_id = ?1",
                                        "DELETE FROM pending_uploads WHERE entity_id = ?1"})
                    Statement(d, sql).Bind(1, gone.entityId).Step();
                Commit(d);
            } catch (...) {
                Rollback(d);
                throw;
            }
            s.session.reset();
            s.tokens.clear();
            return Ok(Done{});
        },
        [side = impl_->main](const BackendResult<Done>& r) {
            if (!r.ok()) return;
            side->loggedIn = false;
            ++side->generation;
        });
}

BackendCall<std::vector<ItemInstance>> EmbeddedBackend::GetUserInventory() {
    using Items = std::vector<ItemInstance>;
    return impl_->Call<Items>("GetUserInventory", [](Store& s) {
        if (auto e = s.CheckSession()) return Err<Items>(e->code, e->message);
        Statement q(s.Db(),
                    "SELECT item_id, instance_id, catalog_version, granted FROM inventory "
                    "WHERE player_id = ?1 ORDER BY rowid");
        q.Bind(1, s.session->playerId);
        Items items;
        while (q.Step()) {
            ItemInstance i{q.Text(0), q.Text(1), q.Text(2), std::nullopt};
            if (sqlite3_column_type(q.Raw(), 3) != SQLITE_NULL)
                i.purchaseDate = DateTime{q.Int(3), DateTime::Kind::Utc};
            items.push_back(std::move(i));
        }
        return Ok(std::move(items));
    });
}

BackendCall<std::vector<CatalogItem>> EmbeddedBackend::GetCatalogItems(const std::string& version) {
    using Items = std::vector<CatalogItem>;
    return impl_->Call<Items>("GetCatalogItems", [version](Store& s) {
        if (auto e = s.CheckSession()) return Err<Items>(e->code, e->message);
        Statement q(s.Db(), "SELECT item FROM catalog_items WHERE version = ?1 ORDER BY rowid");
        q.Bind(1, version);
        Items items;
        while (q.Step()) {
            try {
                items.push_back(CatalogItemFromJson(q.Text(0)));
            } catch (const std::exception& e) {
                // One damaged row must not hide the rest of the catalogue.
                engine::Log::Warning("backend: a catalogue item of {} is unreadable: {}", version,
                                     e.what());
            }
        }
        return Ok(std::move(items));
    });
}

BackendCall<Done> EmbeddedBackend::UnlockContainerInstance(const std::string& catalogVersion,
                                                           const std::string& instanceId) {
    return impl_->Call<Done>("UnlockContainerInstance", [catalogVersion, instanceId](Store& s) {
        if (auto e = s.CheckSession()) return Err<Done>(e->code, e->message);
        Statement(s.Db(),
                  "DELETE FROM inventory WHERE instance_id = ?1 AND player_id = ?2 AND "
                  "catalog_version = ?3")
            .Bind(1, instanceId)
            .Bind(2, s.session->playerId)
            .Bind(3, catalogVersion)
            .Step();
        if (sqlite3_changes(s.Db()) == 0)
            return Err<Done>(backend_code::kNotAllowed, "no such container in the inventory");
        return Ok(Done{});
    });
}

bool EmbeddedBackend::OwnsAddress(std::string_view address) const {
    return address.starts_with(kScheme);
}

Operation<TransferResult> EmbeddedBackend::Download(const std::string& address) {
    return impl_->Transfer("Download", [address](Store& s) {
        const std::optional<Token> token = s.Spend(address, false);
        if (!token) return TransferResult{false, {}, "unknown or used address"};
        Statement q(s.Db(), "SELECT content FROM files WHERE entity_id = ?1 AND name = ?2");
        q.Bind(1, token->entityId).Bind(2, token->name);
        if (!q.Step()) return TransferResult{false, {}, "no such file"};
        return TransferResult{true, q.Blob(0), {}};
    });
}

Operation<TransferResult> EmbeddedBackend::Upload(const std::string& address,
                                                  std::vector<uint8_t> bytes) {
    return impl_->Transfer("Upload", [address, bytes = std::move(bytes)](Store& s) {
        const std::optional<Token> token = s.Spend(address, true);
        if (!token) return TransferResult{false, {}, "unknown or used address"};
        if (bytes.size() > kMaxFileBytes)
            return TransferResult{false, {}, "file larger than the cap"};
        Statement(s.Db(),
                  "UPDATE pending_uploads SET content = ?3 WHERE entity_id = ?1 AND name = ?2")
            .Bind(1, token->entityId)
            .Bind(2, token->name)
            .BindBlob(3, bytes)
            .Step();
        if (sqlite3_changes(s.Db()) == 0) return TransferResult{false, {}, "no upload was begun"};
        return TransferResult{true, {}, {}};
    });
}

void EmbeddedBackend::InjectError(const std::string& call, int code, int times) {
    if (times > 0) impl_->injected[call].push_back({code, times});
}

bool EmbeddedBackend::InjectFaults(std::string_view text) {
    constexpr int kAlways = 1 << 20;
    std::vector<std::pair<std::string, int>> faults;
    while (!text.empty()) {
        const size_t comma = text.find(',');
        std::string_view item = text.substr(0, comma);
        text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
        const size_t eq = item.find('=');
        const std::string_view call = item.substr(0, eq);
        int code = 0;
        if (eq != std::string_view::npos) {
            const std::string_view digits = item.substr(eq + 1);
            const auto [end, ec] =
                std::from_chars(digits.data(), digits.data() + digits.size(), code);
            if (ec != std::errc() || end != digits.data() + digits.size()) return false;
        }
        if (call.empty() ||
            !std::all_of(call.begin(), call.end(), [](unsigned char c) { return std::isalpha(c); }))
            return false;
        faults.emplace_back(std::string(call), code);
    }
    for (const auto& [call, code] : faults) InjectError(call, code, kAlways);
    return true;
}

void EmbeddedBackend::SetLatencyFrames(int frames) { impl_->latency = std::max(1, frames); }

void EmbeddedBackend::SetStorageLimits(int busyMs, int maxPages) {
    impl_->worker.Post([s = &impl_->store, busyMs, maxPages] {
        s->busyMs = busyMs;
        s->maxPages = maxPages;
        if (s->db) s->ApplyLimits();
    });
}

size_t EmbeddedBackend::MainThreadWaits() const { return impl_->main->waits; }

std::optional<int32_t> EmbeddedBackend::Statistic(const std::string& playerId,
                                                  const std::string& name) {
    return impl_->Sync([&](Store& s) -> std::optional<int32_t> {
        Statement q(s.Db(), "SELECT value FROM statistics WHERE player_id = ?1 AND name = ?2");
        q.Bind(1, playerId).Bind(2, name);
        if (!q.Step()) return std::nullopt;
        return static_cast<int32_t>(q.Int(0));
    });
}

size_t EmbeddedBackend::PlayerEventCount() {
    return impl_->Sync([](Store& s) {
        Statement q(s.Db(), "SELECT count(*) FROM player_events");
        q.Step();
        return static_cast<size_t>(q.Int(0));
    });
}

std::vector<std::string> EmbeddedBackend::PlayerIds() {
    return impl_->Sync([](Store& s) {
        Statement q(s.Db(), "SELECT player_id FROM accounts ORDER BY created, rowid");
        std::vector<std::string> ids;
        while (q.Step()) ids.push_back(q.Text(0));
        return ids;
    });
}

void EmbeddedBackend::PutCatalogItem(const std::string& version, const CatalogItem& item) {
    impl_->Sync([&](Store& s) {
        Statement(s.Db(),
                  "INSERT OR REPLACE INTO catalog_items(version, item_id, item) VALUES(?1, ?2, ?3)")
            .Bind(1, version)
            .Bind(2, item.itemId)
            .Bind(3, ToJson(item).dump())
            .Step();
        return true;
    });
}

std::optional<std::string> EmbeddedBackend::GrantItem(const std::string& playerId,
                                                      const std::string& version,
                                                      const std::string& itemId) {
    return impl_->Sync([&](Store& s) -> std::optional<std::string> {
        sqlite3* d = s.Db();
        Statement account(d, "SELECT 1 FROM accounts WHERE player_id = ?1");
        account.Bind(1, playerId);
        Statement item(d, "SELECT 1 FROM catalog_items WHERE version = ?1 AND item_id = ?2");
        item.Bind(1, version).Bind(2, itemId);
        if (!account.Step() || !item.Step()) return std::nullopt;
        const std::string instanceId = RandomHex(8);
        Statement(d,
                  "INSERT INTO inventory(instance_id, player_id, item_id, catalog_version, "
                  "granted) VALUES(?1, ?2, ?3, ?4, ?5)")
            .Bind(1, instanceId)
            .Bind(2, playerId)
            .Bind(3, itemId)
            .Bind(4, version)
            .Bind(5, UtcNowDateTime().ticks)
            .Step();
        return instanceId;
    });
}

bool EmbeddedBackend::SetAccountCreated(const std::string& playerId, DateTime created) {
    return impl_->Sync([&](Store& s) {
        Statement(s.Db(), "UPDATE accounts SET created = ?2 WHERE player_id = ?1")
            .Bind(1, playerId)
            .Bind(2, created.ticks)
            .Step();
        return sqlite3_changes(s.Db()) > 0;
    });
}

}  // namespace dusk::platform
