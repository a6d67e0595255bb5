/*
 * Turns the style asset's JSON into three lists of styles and answers look-ups on them by key.
 * Bind reads the text into file-side records, converts those and empties the position caches,
 * while OnEnable validates the converted records in place. A look-up goes from a static accessor
 * to the shared instance, through Find and its cache, to a record or null, and Or turns null into
 * a fallback value. Lists and caches belong together: whoever reorders or replaces a list has to
 * clear its cache too.
 */
#include "ui/StyleGuide.h"

#include "platform/Json.h"

namespace dusk {

namespace {
// The asset file's form of a record: the colour as four channels.
struct StyleColor {
    // A colour starts as opaque white, the same answer the colour look-ups give for a missing
    // record.
    float r = 1, g = 1, b = 1, a = 1;
};
DUSK_VALUE_RECORD(StyleColor, "StyleGuide+StyleColor", (r, g, b, a))

template <class Key>
struct StyleEntry {
    StyleColor Color;
    std::string Sprite;
    std::string SpriteString;
    Key Type{};
};
using CurrencyEntry = StyleEntry<CurrencyType>;
using StatEntry = StyleEntry<StatType>;
using RaceEntry = StyleEntry<RaceType>;
DUSK_RECORD(CurrencyEntry, "CurrencyStyle", (), (Color, Sprite, SpriteString, Type))
DUSK_RECORD(StatEntry, "StatStyle", (), (Color, Sprite, SpriteString, Type))
DUSK_RECORD(RaceEntry, "RaceStyle", (), (Color, Sprite, SpriteString, Type))

struct StyleFile {
    std::vector<CurrencyEntry> Currencies;
    std::vector<StatEntry> Stats;
    std::vector<RaceEntry> Races;
};
DUSK_RECORD(StyleFile, "StyleGuide", (), (Currencies, Stats, Races))

template <class Key>
std::vector<ElementStyle<Key>> ToStyles(const std::vector<StyleEntry<Key>>& entries) {
    // Copies field by field and keeps the order, which matters because Find takes the first record
    // of a key when the list holds duplicates. ColorString has no counterpart in the file, so it
    // is left here as the style's constructor made it.
    std::vector<ElementStyle<Key>> out;
    out.reserve(entries.size());
    for (const auto& e : entries) {
        ElementStyle<Key> s;
        s.Color = {e.Color.r, e.Color.g, e.Color.b, e.Color.a};
        s.Sprite = e.Sprite;
        s.SpriteString = e.SpriteString;
        s.Type = e.Type;
        out.push_back(std::move(s));
    }
    return out;
}

StyleGuide* Guide() { return StyleGuide::Instance(); }

// Applies fn to the record, or returns the fallback when there is none. The fallback's type is
// taken from fn's result, so both branches agree; the decltype is never evaluated, so a null style
// is not read there. The result is a copy, independent of the list.
template <class Style, class Fn>
auto Or(const Style* style, Fn fn, decltype(fn(*style)) fallback) {
    return style ? fn(*style) : fallback;
}
}  // namespace

void StyleGuide::Bind(std::string_view json) {
    StyleFile file;
    platform::json::Read(json, file);
    Currencies = ToStyles(file.Currencies);
    Stats = ToStyles(file.Stats);
    Races = ToStyles(file.Races);
    // The caches hold positions in the lists just replaced. Kept, position 2 would name whatever
    // record now stands third, and a cached -1 would hide a key that the new list does have.
    _currencyStylesCache.clear();
    _statStylesCache.clear();
    _raceStylesCache.clear();
}

void StyleGuide::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    for (auto& s : Currencies) s.Validate();
    for (auto& s : Stats) s.Validate();
    for (auto& s : Races) s.Validate();
}

// The pointer leads into the instance's own list, so it must not be held across a Bind or a change
// to that list. The second look-up of a key skips the search, even when the first found nothing.
const dusk::CurrencyStyle* StyleGuide::CurrencyStyle(CurrencyType type) {
    StyleGuide* g = Guide();
    return g ? Find(g->Currencies, g->_currencyStylesCache, type) : nullptr;
}
const dusk::StatStyle* StyleGuide::StatStyle(StatType type) {
    StyleGuide* g = Guide();
    return g ? Find(g->Stats, g->_statStylesCache, type) : nullptr;
}
const dusk::RaceStyle* StyleGuide::RaceStyle(RaceType type) {
    StyleGuide* g = Guide();
    return g ? Find(g->Races, g->_raceStylesCache, type) : nullptr;
}

// Defines the five value look-ups of one kind; the pasted names must match the header's
// declarations. For a stat without a record, StatStyle gives null, so StatColor answers white and
// StatIconString an empty text whatever the size.
#define DUSK_STYLE_LOOKUPS(Kind, KeyType)                                                         \
    engine::Color StyleGuide::Kind##Color(KeyType t) {                                            \
        return Or(                                                                                \
            Kind##Style(t), [](const auto& s) { return s.Color; }, engine::Color::White());       \
    }                                                                                             \
    std::string StyleGuide::Kind##Sprite(KeyType t) {                                             \
        return Or(                                                                                \
            Kind##Style(t), [](const auto& s) { return s.Sprite; }, std::string());               \
    }                                                                                             \
    std::string StyleGuide::Kind##ColorString(KeyType t) {                                        \
        return Or(                                                                                \
            Kind##Style(t), [](const auto& s) { return s.ColorString; }, std::string());          \
    }                                                                                             \
    std::string StyleGuide::Kind##SpriteString(KeyType t) {                                       \
        return Or(                                                                                \
            Kind##Style(t), [](const auto& s) { return s.SpriteString; }, std::string());         \
    }                                                                                             \
    std::string StyleGuide::Kind##IconString(KeyType t, int size) {                               \
        return Or(                                                                                \
            Kind##Style(t), [size](const auto& s) { return s.IconString(size); }, std::string()); \
    }
DUSK_STYLE_LOOKUPS(Currency, CurrencyType)
DUSK_STYLE_LOOKUPS(Stat, StatType)
DUSK_STYLE_LOOKUPS(Race, RaceType)
#undef DUSK_STYLE_LOOKUPS

}  // namespace dusk
