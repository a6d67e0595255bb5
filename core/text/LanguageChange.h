#pragma once
// The action of a language button: switches the localization service to `languageKey`, after
// which every following label translates again.
#include <string>

#include "engine/Behaviour.h"

namespace dusk {

class LanguageChange : public engine::Behaviour {
  public:
    // The language's name as the localization service knows it ("English").
    std::string languageKey;

    void ChangeLanguage();
};

}  // namespace dusk
