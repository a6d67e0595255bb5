#pragma once
// WardrobeCharacter and WardrobeEventContext: who wears wardrobe skins, and the seasonal event
// whose skins replace the default looks. Both are stored as their numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

enum class WardrobeCharacter : int32_t { Necromancer = 2, Didozo = 0, Vlad = 1 };
DUSK_ENUM(WardrobeCharacter, "WardrobeCharacter", Necromancer, Didozo, Vlad)

// WardrobeManager::EventContext.
enum class WardrobeEventContext : int32_t { None = 0, Halloween = 1, Christmas = 2 };
DUSK_ENUM(WardrobeEventContext, "WardrobeManager+EventContext", None, Halloween, Christmas)

}  // namespace dusk
