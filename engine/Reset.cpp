#include "engine/Reset.h"

#include <mutex>
#include <vector>

namespace dusk::engine {
namespace {
struct Registry {
    std::mutex mutex;
    std::vector<std::function<void()>> fns;
};
Registry& Get() {
    static Registry r;
    return r;
}
}  // namespace

void OnProcessReset(std::function<void()> fn) {
    auto& r = Get();
    std::lock_guard lock(r.mutex);
    r.fns.push_back(std::move(fn));
}

void RunProcessResets() {
    std::vector<std::function<void()>> copy;
    {
        auto& r = Get();
        std::lock_guard lock(r.mutex);
        copy = r.fns;
    }
    for (auto it = copy.rbegin(); it != copy.rend(); ++it) (*it)();
}

}  // namespace dusk::engine
