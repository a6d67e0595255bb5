/*
 * Fixes a number for each currency and lists the same names for the record layer, so a new
 * currency belongs in both lists.
 */
#pragma once
// The currencies, stored as these numbers.
#include <cstdint>

#include "platform/Record.h"

namespace dusk {

// Renumbering an entry would make a stored 9 stop meaning Dust; CurrencyType{} is Nether, since no
// member means "none".
enum class CurrencyType : int32_t {
    Nether = 0,
    Souls = 1,
    Blood = 2,
    Hearts = 3,
    Pumpkins = 4,
    Cookies = 5,
    CoffinsNormal = 6,
    CoffinsFaction = 7,
    ShovelsFriend = 8,
    Dust = 9,
    TombsToken = 10,
    Pages = 11,
    Scrolls = 12,
    TomesNecromancer = 13,
    TomesZombie = 14,
    TomesSkeletal = 15,
    TomesEthereal = 16,
    TomesVampiric = 17,
    TomesRandom = 18,
};
DUSK_ENUM(CurrencyType, "CurrencyType", Nether, Souls, Blood, Hearts, Pumpkins, Cookies,
          CoffinsNormal, CoffinsFaction, ShovelsFriend, Dust, TombsToken, Pages, Scrolls,
          TomesNecromancer, TomesZombie, TomesSkeletal, TomesEthereal, TomesVampiric, TomesRandom)

}  // namespace dusk
