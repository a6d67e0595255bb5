#include "platform/app/Links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <thread>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "platform/app/AppInfo.h"
#include "platform/remote/HttpGet.h"

extern char** environ;

namespace dusk::platform {

namespace {
constexpr const char* kOpener = "xdg-open";

struct State {
    bool enabled = false;
    std::vector<std::string> requests;
};

State& S() {
    static engine::ProcessValue<State> s;
    return *s;
}

// Starts the opener with the address as its only argument and reaps it on a thread of its own,
// as some openers only return once the browser closes.
bool Spawn(const std::string& address) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 0, "/dev/null", O_RDONLY, 0);
    std::string program = kOpener;
    char* argv[] = {program.data(), const_cast<char*>(address.c_str()), nullptr};
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, kOpener, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        engine::Log::Error("links: cannot start {}: {}", kOpener, std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
    return true;
}
}  // namespace

bool Links::IsOpenable(std::string_view address) { return IsHttpAddress(address); }

bool Links::OpenURL(std::string_view address) {
    if (!IsOpenable(address)) {
        engine::Log::Error("links: refused to open \"{}\": only http and https addresses open",
                           address);
        return false;
    }
    State& s = S();
    if (!s.enabled) {
        s.requests.emplace_back(address);
        engine::Log::Info("links: open {}", address);
        return true;
    }
    return Spawn(std::string(address));
}

std::string Links::StorePageAddress() {
    return std::string(AppInfo::kStoreDetailsAddress) + "?id=" + std::string(AppInfo::Identifier());
}

bool Links::OpenStorePage() { return OpenURL(StorePageAddress()); }

void Links::EnableOpener(bool enabled) { S().enabled = enabled; }
bool Links::OpenerEnabled() { return S().enabled; }
const std::vector<std::string>& Links::Requests() { return S().requests; }
void Links::ClearRequests() { S().requests.clear(); }

}  // namespace dusk::platform
