#include "battle/components/EffectBase.h"

namespace dusk::battle {

engine::Routine<> EffectBase::Effect() {
    if (duration > 0) co_await engine::Seconds(duration);
}

}  // namespace dusk::battle
