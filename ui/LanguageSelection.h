#pragma once
// The language list's popup: the current language's button green, the others blue.
#include <string>
#include <string_view>

#include "ui/Popup.h"

namespace dusk {

class LanguageSelection : public Popup {
  public:
    std::string blueSprite, greenSprite;

    // Green for the current language's code (compared exactly), else blue.
    const std::string& GetSpriteFromLanguageCode(std::string_view languageCode) const;
};

}  // namespace dusk
