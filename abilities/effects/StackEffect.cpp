#include "abilities/effects/StackEffect.h"

namespace dusk::battle {

void StackEffect::Stack() {
    if (stacks < maxStacks) ++stacks;
    activatedAt = Now();
}

}  // namespace dusk::battle
