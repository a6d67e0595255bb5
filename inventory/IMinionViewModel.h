#pragma once
// What a minion card shows of its minion.
#include <cstdint>
#include <string>

#include "core/types/GeneratorType.h"
#include "core/types/ItemRarity.h"
#include "core/types/RaceType.h"

namespace dusk {

class IMinionViewModel {
  public:
    virtual ~IMinionViewModel() = default;
    virtual int32_t SpawnCap() const = 0;
    virtual int32_t Rank() const = 0;
    virtual ItemRarity Rarity() const = 0;
    virtual int32_t Level() const = 0;
    virtual GeneratorType Type() const = 0;
    virtual RaceType Race() const = 0;
    virtual const std::string& Portrait() const = 0;  // the sprite's name
};

}  // namespace dusk
