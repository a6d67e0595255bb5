#pragma once
// The look of every currency, unit stat and minion race: its colour, its sprite and the name
// of its icon in the rich-text sprite sheet, from which it builds the tags that put a coloured
// icon inside a text. Loaded once (assets/Managers/StyleGuide.json) and validated at load.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "core/types/CurrencyType.h"
#include "core/types/RaceType.h"
#include "core/types/StatType.h"
#include "engine/Math.h"
#include "ui/ElementStyle.h"

namespace dusk {

class StyleGuide : public ScriptableSingletonManager<StyleGuide> {
  public:
    std::vector<dusk::CurrencyStyle> Currencies;
    std::vector<dusk::StatStyle> Stats;
    std::vector<dusk::RaceStyle> Races;

    // The first record of the key in list order, or null; either answer is cached. Null too
    // without a style-guide asset.
    static const dusk::CurrencyStyle* CurrencyStyle(CurrencyType type);
    static const dusk::StatStyle* StatStyle(StatType type);
    static const dusk::RaceStyle* RaceStyle(RaceType type);

    // The look-ups below answer white, or the empty text, for a key without a record.
    static engine::Color CurrencyColor(CurrencyType type);
    static engine::Color StatColor(StatType type);
    static engine::Color RaceColor(RaceType type);
    static std::string CurrencySprite(CurrencyType type);
    static std::string StatSprite(StatType type);
    static std::string RaceSprite(RaceType type);
    static std::string CurrencyColorString(CurrencyType type);
    static std::string StatColorString(StatType type);
    static std::string RaceColorString(RaceType type);
    static std::string CurrencySpriteString(CurrencyType type);
    static std::string StatSpriteString(StatType type);
    static std::string RaceSpriteString(RaceType type);
    static std::string CurrencyIconString(CurrencyType type, int size);
    static std::string StatIconString(StatType type, int size);
    static std::string RaceIconString(RaceType type, int size);

    void Bind(std::string_view json) override;
    // Registers the instance, then validates every record of the three lists in order.
    void OnEnable() override;

    // The record of `type` in `list`, through `cache` (which holds list positions, -1 for
    // none, so a list that grows later never leaves a dangling answer).
    template <class Key>
    static const ElementStyle<Key>* Find(const std::vector<ElementStyle<Key>>& list,
                                         std::map<Key, int>& cache, Key type);

  private:
    std::map<CurrencyType, int> _currencyStylesCache;
    std::map<StatType, int> _statStylesCache;
    std::map<RaceType, int> _raceStylesCache;
};

template <class Key>
const ElementStyle<Key>* StyleGuide::Find(const std::vector<ElementStyle<Key>>& list,
                                          std::map<Key, int>& cache, Key type) {
    auto it = cache.find(type);
    if (it == cache.end()) {
        int found = -1;
        for (size_t i = 0; i < list.size(); ++i)
            if (list[i].Type == type) {
                found = static_cast<int>(i);
                break;
            }
        it = cache.emplace(type, found).first;
    }
    if (it->second < 0 || static_cast<size_t>(it->second) >= list.size()) return nullptr;
    return &list[static_cast<size_t>(it->second)];
}

}  // namespace dusk
