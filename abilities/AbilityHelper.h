#pragma once
// The localization terms of ability titles and descriptions: "Abilities/" and the title
// without white space, and for a few abilities of a few minion types a description of the
// type's own.
#include <string>
#include <string_view>

#include "core/types/GeneratorType.h"

namespace dusk {

class Ability;

class AbilityHelper {
  public:
    AbilityHelper() = delete;

    // The translation of the title term; empty when the table has no such term.
    static std::string TranslateTitle(GeneratorType type, const Ability& ability);
    static std::string TranslateDescription(GeneratorType type, const Ability& ability);
    // The description's term (what TranslateDescription translates).
    static std::string DescriptionTerm(GeneratorType type, const Ability& ability);
    // A copy without white space (ASCII and the other Unicode white-space characters).
    static std::string RemoveSpaces(std::string_view value);
};

}  // namespace dusk
