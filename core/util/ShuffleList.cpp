/*
 * Generator() owns the slot and r() fills it whenever it is null, so an emptied slot gets a new
 * generator.
 */
#include "core/util/ShuffleList.h"

#include <memory>

#include "engine/Reset.h"

namespace dusk {

namespace {
std::unique_ptr<engine::SystemRandom>& Generator() {
    static engine::ProcessValue<std::unique_ptr<engine::SystemRandom>> g;
    return *g;
}
}  // namespace

engine::SystemRandom& ShuffleList::r() {
    auto& g = Generator();
    if (!g) g = std::make_unique<engine::SystemRandom>();
    return *g;
}

}  // namespace dusk
