#include "abilities/framework/TargetWrapper.h"

namespace dusk::battle {

engine::Vec3 TargetWrapper::CachedPosition() {
    if (ITargetable* t = target_.get()) {
        const engine::Vec3 p = t->Position();
        cachedPosition = {p.x, p.y};
        valid = t->IsValid();
    } else {
        valid = false;  // gone: keep the last known position
    }
    return {cachedPosition.x, cachedPosition.y, 0};
}

}  // namespace dusk::battle
