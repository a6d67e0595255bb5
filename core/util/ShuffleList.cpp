#include "core/util/ShuffleList.h"

#include <memory>

#include "engine/Reset.h"

namespace dusk {

namespace {
std::unique_ptr<engine::SystemRandom>& Generator() {
    static std::unique_ptr<engine::SystemRandom> g;
    static const bool registered = engine::OnProcessReset([] { g.reset(); });
    (void)registered;
    return g;
}
}  // namespace

engine::SystemRandom& ShuffleList::r() {
    auto& g = Generator();
    if (!g) g = std::make_unique<engine::SystemRandom>();
    return *g;
}

}  // namespace dusk
