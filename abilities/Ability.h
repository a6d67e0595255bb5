#pragma once
// Stand-in for the ability definition until the ability system is built: only its display
// title, from which the localization terms of the ability are made.
#include <string>

namespace dusk {

class Ability {
  public:
    std::string title;  // in English, with spaces: "Normal Attack"
};

}  // namespace dusk
