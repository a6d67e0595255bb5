#include "engine/Component.h"

#include "engine/SceneObject.h"

#include <memory>

namespace dusk::engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

namespace component_detail {

namespace {
thread_local bool castSlotsEnded = false;

// Frees the thread's table as the thread ends.
struct CastSlotsOwner {
    std::unique_ptr<CastSlot[]> slots;
    ~CastSlotsOwner() {
        castSlots = nullptr;
        castSlotsEnded = true;
    }
};
}  // namespace

CastSlot* AllocateCastSlots() {
    // A cast from another thread-local's destructor after the owner is gone keeps its table
    // until the process ends rather than reach a freed one.
    if (castSlotsEnded) return castSlots = new CastSlot[kCastSlots]();
    thread_local CastSlotsOwner owner;
    owner.slots = std::make_unique<CastSlot[]>(kCastSlots);
    return castSlots = owner.slots.get();
}

}  // namespace component_detail

}  // namespace dusk::engine
