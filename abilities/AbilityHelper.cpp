#include "abilities/AbilityHelper.h"

#include <algorithm>
#include <array>
#include <utility>

#include <boost/describe/enum_to_string.hpp>
#include "abilities/Ability.h"

#include "platform/Record.h"
#include "platform/localization/Localization.h"

namespace dusk {

namespace {
using enum GeneratorType;
struct OwnDescriptions {
    std::string_view title;
    std::initializer_list<GeneratorType> types;
};
const std::array<OwnDescriptions, 5> kOwnDescriptions{{
    {"Normal Attack", {WitchDoctor, Possessor, Pyrogheist, SoulCatcher}},
    {"Lifesteal", {ScarletSword, Drinker}},
    {"Dodge", {Possessor, Fanatic}},
    {"Frenzy", {Ghoul}},
    {"Heal", {WitchDoctor}},
}};

bool HasOwnDescription(std::string_view title, GeneratorType type) {
    for (const auto& entry : kOwnDescriptions)
        if (entry.title == title)
            return std::find(entry.types.begin(), entry.types.end(), type) != entry.types.end();
    return false;
}

// Length of the UTF-8 white-space character at the start of `s`, or 0.
size_t WhiteSpaceAt(std::string_view s) {
    static constexpr std::array<std::string_view, 19> kWide{
        "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80", "\xE2\x80\x81",
        "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85", "\xE2\x80\x86",
        "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A", "\xE2\x80\xA8",
        "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c == ' ' || (c >= 0x09 && c <= 0x0D)) return 1;
    for (std::string_view w : kWide)
        if (s.starts_with(w)) return w.size();
    return 0;
}

std::string Translate(const std::string& term) {
    return platform::Localization::GetTranslation(term, true).value_or(std::string());
}
}  // namespace

std::string AbilityHelper::RemoveSpaces(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    while (!value.empty()) {
        if (size_t n = WhiteSpaceAt(value)) {
            value.remove_prefix(n);
            continue;
        }
        out.push_back(value[0]);
        value.remove_prefix(1);
    }
    return out;
}

std::string AbilityHelper::TranslateTitle(GeneratorType, const Ability& ability) {
    return Translate("Abilities/" + RemoveSpaces(ability.title));
}

std::string AbilityHelper::DescriptionTerm(GeneratorType type, const Ability& ability) {
    std::string term = "Abilities/" + RemoveSpaces(ability.title);
    if (HasOwnDescription(ability.title, type)) term += boost::describe::enum_to_string(type, "");
    return term + "Description";
}

std::string AbilityHelper::TranslateDescription(GeneratorType type, const Ability& ability) {
    return Translate(DescriptionTerm(type, ability));
}

}  // namespace dusk
