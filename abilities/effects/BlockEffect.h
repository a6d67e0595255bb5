#pragma once
// The block buff: a block chance, and the share of a blocked hit's damage it removes.
#include <utility>

#include "abilities/effects/EffectOrigin.h"
#include "abilities/effects/StatEffect.h"
#include "core/types/StatType.h"

namespace dusk::battle {

class BlockEffect : public StatEffect {
  public:
    float blockPercentage = 0;  // share of a blocked hit's damage removed
    BlockEffect(EffectOrigin from, float chance, float percentage, float seconds)
        : StatEffect(std::move(from), StatType::BlockChance, chance, seconds),
          blockPercentage(percentage) {}
};

}  // namespace dusk::battle
