#pragma once
// The texts the inventory's screens build: a localization term (the term itself when it has no
// translation, so a missing one is seen, not blank) with its "[key]" placeholders filled, and
// currency icons as rich-text sprite tags.
#include <string>

#include "core/text/TextReplace.h"
#include "core/types/CurrencyType.h"

namespace dusk {

class InventoryTexts {
  public:
    InventoryTexts() = delete;
    static std::string Term(const std::string& term);
    static std::string Term(const std::string& term, const TextReplace::KeyValuePairs& pairs);
    static std::string Icon(CurrencyType type, int size);
};

}  // namespace dusk
