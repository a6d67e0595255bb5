#include "platform/backend/EmbeddedBackend.h"

#include <openssl/evp.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Log.h"
#include "platform/DataFolder.h"
#include "platform/backend/DeviceId.h"
#include "platform/backend/PlatformSignIn.h"

namespace dusk::platform {

namespace {

constexpr const char* kEntityType = "title_player_account";
constexpr int64_t kTokenSeconds = 24 * 3600;

struct StorageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// One prepared statement; values are bound, never spliced into the text.
class Statement {
  public:
    Statement(sqlite3* db, const char* sql) : db_(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
            throw StorageError(sqlite3_errmsg(db));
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
        throw StorageError(sqlite3_errmsg(db_));
    }
    std::string Text(int col) const {
        const auto* p = sqlite3_column_text(s_, col);
        return p ? std::string(reinterpret_cast<const char*>(p),
                               static_cast<size_t>(sqlite3_column_bytes(s_, col)))
                 : std::string();
    }
    int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
    std::vector<uint8_t> Blob(int col) const {
        const auto* p = static_cast<const uint8_t*>(sqlite3_column_blob(s_, col));
        return p ? std::vector<uint8_t>(p, p + sqlite3_column_bytes(s_, col))
                 : std::vector<uint8_t>();
    }

  private:
    void Check(int rc) const {
        if (rc != SQLITE_OK) throw StorageError(sqlite3_errmsg(db_));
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
)";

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
    if (sqlite3_exec(d, sql, nullptr, nullptr, nullptr) != SQLITE_OK)
        throw StorageError(std::string(sql) + ": " + sqlite3_errmsg(d));
}
void Commit(sqlite3* d) {
    if (sqlite3_exec(d, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK) return;
    Exec(d, "COMMIT");
}
void Rollback(sqlite3* d) {
    // Already rolled back by SQLite after some failures; nothing more to do then.
    if (sqlite3_get_autocommit(d) == 0) sqlite3_exec(d, "ROLLBACK", nullptr, nullptr, nullptr);
}

}  // namespace

struct EmbeddedBackend::Impl {
    std::filesystem::path folder;
    sqlite3* db = nullptr;
    std::optional<Session> session;
    std::map<std::string, Token> tokens;
    struct Fault {
        int code;
        int times;
    };
    std::map<std::string, std::deque<Fault>> injected;  // call -> faults, in order
    int latency = 1;
    std::string recovery;  // what was done about a damaged database, for the player

    ~Impl() {
        if (db) sqlite3_close(db);
    }

    sqlite3* Db() {
        if (db) return db;
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / "backend.sqlite";
        const Opened first = Open(path);
        if (first.ok) return db;
        if (!first.damaged) throw StorageError(first.why);
        // A damaged file would keep the player out on every start: it is kept for a person to
        // look at, and a fresh one takes its place; the device login makes the account again.
        const std::filesystem::path aside = MoveDamaged(path);
        recovery = fmt::format(
            "the back-end database {} was damaged ({}); it was kept as {} and a new one was "
            "started",
            path.string(), first.why, aside.string());
        engine::Log::Error("backend: {}", recovery);
        const Opened fresh = Open(path);
        if (!fresh.ok) throw StorageError(fresh.why);
        return db;
    }

    struct Opened {
        bool ok = false;
        bool damaged = false;
        std::string why;
    };

    // Opens and checks the file, leaving `db` open only when it is usable.
    Opened Open(const std::filesystem::path& path) {
        auto fail = [this](int rc, std::string why) {
            if (db) sqlite3_close(db);
            db = nullptr;
            if (rc == SQLITE_FULL) why = "the disk is full";
            return Opened{false, rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB, std::move(why)};
        };
        int rc =
            sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : "cannot open");
        sqlite3_busy_timeout(db, 2000);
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
        return {true, false, {}};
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

    // The code an injected failure of `call` fails with, once.
    std::optional<int> Injected(const std::string& call) {
        auto it = injected.find(call);
        if (it == injected.end() || it->second.empty()) return std::nullopt;
        Fault& f = it->second.front();
        const int code = f.code;
        if (--f.times <= 0) it->second.pop_front();
        return code;
    }

    template <class T>
    Operation<T> Answer(T value) {
        auto op = Operation<T>::Pending();
        auto frames = std::make_shared<int>(latency);
        detail::DeliverAtFrameStart([op, frames, v = std::move(value)](bool) mutable {
            if (--*frames > 0) return false;
            op.Complete(std::move(v));
            return true;
        });
        return op;
    }

    // Runs `work` unless an error was injected into `call`, turning storage failures into
    // error answers.
    template <class T, class Work>
    BackendCall<T> Call(const std::string& call, Work&& work) {
        if (auto code = Injected(call)) return Answer(Err<T>(*code, "injected failure of " + call));
        try {
            return Answer(work());
        } catch (const std::exception& e) {
            return Answer(Err<T>(backend_code::kStorageFailed, e.what()));
        }
    }

    // The logged-in session owning `entity`, or the error to answer.
    std::optional<BackendError> CheckEntity(const EntityKey& entity) const {
        if (!session) return BackendError{backend_code::kNotLoggedIn, "not logged in"};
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
        return std::string(kScheme) + (upload ? "upload/" : "download/") + token;
    }

    // The token of `address` for the kind of transfer, spent; none when unknown.
    std::optional<Token> Spend(const std::string& address, bool upload) {
        const std::string prefix = std::string(kScheme) + (upload ? "upload/" : "download/");
        if (!address.starts_with(prefix)) return std::nullopt;
        auto it = tokens.find(address.substr(prefix.size()));
        if (it == tokens.end() || it->second.upload != upload) return std::nullopt;
        Token t = std::move(it->second);
        tokens.erase(it);
        return t;
    }
};

std::string BackendError::Report() const { return fmt::format("{}: {}", code, message); }

EmbeddedBackend::EmbeddedBackend(std::filesystem::path folder) : impl_(std::make_unique<Impl>()) {
    impl_->folder = std::move(folder);
}

EmbeddedBackend::~EmbeddedBackend() = default;

std::filesystem::path EmbeddedBackend::DefaultFolder() {
    if (const char* dir = std::getenv(kFolderSetting); dir && *dir) return dir;
    return DataFolder::PathOf("Backend");
}

BackendCall<LoginResult> EmbeddedBackend::LoginWithDevice(const DeviceLogin& device,
                                                          const LoginOptions& options) {
    return impl_->Call<LoginResult>("LoginWithDevice", [&] {
        if (device.deviceId.size() < 16)
            return Err<LoginResult>(backend_code::kInvalidRequest, "unusable device id");
        return impl_->Login("device", device.deviceId, options);
    });
}

BackendCall<LoginResult> EmbeddedBackend::LoginWithSignInCode(const std::string& code,
                                                              const LoginOptions& options) {
    return impl_->Call<LoginResult>("LoginWithSignInCode", [&] {
        const std::optional<std::string> user = PlatformSignIn::Redeem(code);
        if (!user) return Err<LoginResult>(backend_code::kSignInRefused, "sign-in code refused");
        return impl_->Login("signin", *user, options);
    });
}

bool EmbeddedBackend::IsLoggedIn() const { return impl_->session.has_value(); }

void EmbeddedBackend::ForgetCredentials() {
    impl_->session.reset();
    impl_->tokens.clear();
}

BackendCall<Done> EmbeddedBackend::UpdateStatistic(const std::string& name, int32_t value) {
    return impl_->Call<Done>("UpdateStatistic", [&] {
        if (!impl_->session) return Err<Done>(backend_code::kNotLoggedIn, "not logged in");
        if (!IsFileName(name)) return Err<Done>(backend_code::kInvalidRequest, "bad name");
        Statement(impl_->Db(),
                  "INSERT INTO statistics(player_id, name, value) VALUES(?1, ?2, ?3) "
                  "ON CONFLICT(player_id, name) DO UPDATE SET value = excluded.value")
            .Bind(1, impl_->session->playerId)
            .Bind(2, name)
            .Bind(3, value)
            .Step();
        return Ok(Done{});
    });
}

BackendCall<std::vector<FileInfo>> EmbeddedBackend::GetFiles(const EntityKey& entity) {
    using Files = std::vector<FileInfo>;
    return impl_->Call<Files>("GetFiles", [&] {
        if (auto e = impl_->CheckEntity(entity)) return Err<Files>(e->code, e->message);
        Statement s(impl_->Db(),
                    "SELECT name, modified, length(content) FROM files "
                    "WHERE entity_id = ?1 ORDER BY name");
        s.Bind(1, entity.id);
        Files files;
        while (s.Step()) {
            FileInfo f;
            f.name = s.Text(0);
            f.lastModified = DateTime{s.Int(1), DateTime::Kind::Utc};
            f.size = s.Int(2);
            f.downloadAddress = impl_->NewToken(false, entity.id, f.name);
            files.push_back(std::move(f));
        }
        return Ok(std::move(files));
    });
}

BackendCall<std::vector<UploadDetail>> EmbeddedBackend::BeginUpload(
    const EntityKey& entity, const std::vector<std::string>& names) {
    using Details = std::vector<UploadDetail>;
    return impl_->Call<Details>("BeginUpload", [&] {
        if (auto e = impl_->CheckEntity(entity)) return Err<Details>(e->code, e->message);
        if (names.empty() || !std::all_of(names.begin(), names.end(), IsFileName))
            return Err<Details>(backend_code::kInvalidRequest, "bad file name");
        sqlite3* d = impl_->Db();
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
            details.push_back({name, impl_->NewToken(true, entity.id, name)});
        }
        return Ok(std::move(details));
    });
}

BackendCall<Done> EmbeddedBackend::FinalizeUpload(const EntityKey& entity,
                                                  const std::vector<std::string>& names) {
    return impl_->Call<Done>("FinalizeUpload", [&] {
        if (auto e = impl_->CheckEntity(entity)) return Err<Done>(e->code, e->message);
        sqlite3* d = impl_->Db();
        for (const auto& name : names) {
            Statement s(d,
                        "SELECT content FROM pending_uploads "
                        "WHERE entity_id = ?1 AND name = ?2 AND content IS NOT NULL");
            s.Bind(1, entity.id).Bind(2, name);
            if (!s.Step())
                return Err<Done>(backend_code::kNoPendingUpload, "nothing uploaded for " + name);
        }
        Exec(d, "BEGIN IMMEDIATE");
        try {
            for (const auto& name : names) {
                Statement(d,
                          "INSERT OR REPLACE INTO files(entity_id, name, content, modified) "
                          "SELECT entity_id, name, content, ?3 FROM pending_uploads "
                          "WHERE entity_id = ?1 AND name = ?2")
                    .Bind(1, entity.id)
                    .Bind(2, name)
                    .Bind(3, UtcNowDateTime().ticks)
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
        return Ok(Done{});
    });
}

BackendCall<Done> EmbeddedBackend::AbortUpload(const EntityKey& entity,
                                               const std::vector<std::string>& names) {
    return impl_->Call<Done>("AbortUpload", [&] {
        if (auto e = impl_->CheckEntity(entity)) return Err<Done>(e->code, e->message);
        for (const auto& name : names)
            Statement(impl_->Db(), "DELETE FROM pending_uploads WHERE entity_id = ?1 AND name = ?2")
                .Bind(1, entity.id)
                .Bind(2, name)
                .Step();
        std::erase_if(impl_->tokens, [&](const auto& t) {
            return t.second.upload && t.second.entityId == entity.id &&
                   std::find(names.begin(), names.end(), t.second.name) != names.end();
        });
        return Ok(Done{});
    });
}

BackendCall<Done> EmbeddedBackend::WritePlayerEvent(const std::string& name,
                                                    const std::string& body) {
    return impl_->Call<Done>("WritePlayerEvent", [&] {
        if (!impl_->session) return Err<Done>(backend_code::kNotLoggedIn, "not logged in");
        if (!IsFileName(name) || body.size() > kMaxEventBytes)
            return Err<Done>(backend_code::kInvalidRequest, "bad event");
        Statement(impl_->Db(),
                  "INSERT INTO player_events(player_id, name, body, time) VALUES(?1, ?2, ?3, ?4)")
            .Bind(1, impl_->session->playerId)
            .Bind(2, name)
            .Bind(3, body)
            .Bind(4, UtcNowDateTime().ticks)
            .Step();
        return Ok(Done{});
    });
}

bool EmbeddedBackend::OwnsAddress(std::string_view address) const {
    return address.starts_with(kScheme);
}

Operation<TransferResult> EmbeddedBackend::Download(const std::string& address) {
    if (impl_->Injected("Download")) return impl_->Answer(TransferResult{false, {}, "injected"});
    const std::optional<Token> token = impl_->Spend(address, false);
    if (!token) return impl_->Answer(TransferResult{false, {}, "unknown or used address"});
    try {
        Statement s(impl_->Db(), "SELECT content FROM files WHERE entity_id = ?1 AND name = ?2");
        s.Bind(1, token->entityId).Bind(2, token->name);
        if (!s.Step()) return impl_->Answer(TransferResult{false, {}, "no such file"});
        return impl_->Answer(TransferResult{true, s.Blob(0), {}});
    } catch (const std::exception& e) {
        return impl_->Answer(TransferResult{false, {}, e.what()});
    }
}

Operation<TransferResult> EmbeddedBackend::Upload(const std::string& address,
                                                  std::vector<uint8_t> bytes) {
    if (impl_->Injected("Upload")) return impl_->Answer(TransferResult{false, {}, "injected"});
    const std::optional<Token> token = impl_->Spend(address, true);
    if (!token) return impl_->Answer(TransferResult{false, {}, "unknown or used address"});
    if (bytes.size() > kMaxFileBytes)
        return impl_->Answer(TransferResult{false, {}, "file larger than the cap"});
    try {
        Statement(impl_->Db(),
                  "UPDATE pending_uploads SET content = ?3 WHERE entity_id = ?1 AND name = ?2")
            .Bind(1, token->entityId)
            .Bind(2, token->name)
            .BindBlob(3, bytes)
            .Step();
        if (sqlite3_changes(impl_->Db()) == 0)
            return impl_->Answer(TransferResult{false, {}, "no upload was begun"});
        return impl_->Answer(TransferResult{true, {}, {}});
    } catch (const std::exception& e) {
        return impl_->Answer(TransferResult{false, {}, e.what()});
    }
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

std::optional<int32_t> EmbeddedBackend::Statistic(const std::string& playerId,
                                                  const std::string& name) {
    Statement s(impl_->Db(), "SELECT value FROM statistics WHERE player_id = ?1 AND name = ?2");
    s.Bind(1, playerId).Bind(2, name);
    if (!s.Step()) return std::nullopt;
    return static_cast<int32_t>(s.Int(0));
}

size_t EmbeddedBackend::PlayerEventCount() {
    Statement s(impl_->Db(), "SELECT count(*) FROM player_events");
    s.Step();
    return static_cast<size_t>(s.Int(0));
}

}  // namespace dusk::platform
