#pragma once
// What a chest gives, as the chest popups show it: the chest itself, the stack of cards it gives
// and its guaranteed cards, plus the odds bag of the cards a draw can give. One piece serves the
// inventory's chest popup and the endless chest popup.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class BagObject;
class BagSlot;
class ChestObject;
class Minion;
class MinionCardObject;

class ChestPreview {
  public:
    ChestPreview() = delete;
    static constexpr const char* kChestTemplate = "Inventory/PreviewChestButton";
    static constexpr const char* kCardTemplate = "Inventory/PreviewMinionChestButton";

    struct Holders {
        engine::SceneObject* preview = nullptr;     // the chest button
        engine::SceneObject* content = nullptr;     // the stack of cards it gives
        engine::SceneObject* guaranteed = nullptr;  // its guaranteed cards; shown when it has some
    };
    // Builds the tiles of `chest`, shown as `slot` (its rank and level), under the holders from
    // the two templates. A guaranteed card of no set minion shows as a card without definition
    // with its amount and rarity; a minion the cards lookup does not know shows nothing.
    static void Show(const ChestObject& chest, const std::shared_ptr<BagSlot>& slot,
                     const Holders& at, const std::string& chestTemplate = kChestTemplate,
                     const std::string& cardTemplate = kCardTemplate);
    // Destroys the children of `holder` (null: nothing), but one named `keep`.
    static void Clear(engine::SceneObject* holder, std::string_view keep = {});

    using Keep = std::function<bool(const MinionCardObject&, const Minion&)>;
    // Refills the odds bag with one card of every released minion at the rank and level that
    // `keep` accepts.
    static void FillOdds(int rank, int level, const Keep& keep);
    // The same into any bag (the gacha keeps its own), without the rank check: one card of every
    // released minion `keep` accepts.
    static void FillOdds(BagObject& odds, int rank, int level, const Keep& keep);
    // The chest's draw: every card when its rarity is Common, else the cards of its rarity.
    static void FillOdds(const ChestObject& chest, int rank, int level);
    static void ClearOdds();
};

}  // namespace dusk
