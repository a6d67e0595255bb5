/*
 * Picks the tile for a reward and keeps the others hidden. SetModel stores the reward and calls
 * UpdateView, which asks TileOf for the kind, lets makeTile create that tile if its field is
 * empty, and then goes through all seven fields. The chosen tile becomes active and receives the
 * data; the rest are switched off, so one view can be reused for rewards of different kinds.
 */
#include "inventory/views/RewardView.h"

#include "engine/SceneObject.h"
#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/RewardHelper.h"
#include "inventory/SkinObject.h"
#include "inventory/views/ChestRewardView.h"
#include "inventory/views/EquipmentRewardView.h"
#include "inventory/views/FragmentRewardView.h"
#include "inventory/views/MinionRewardView.h"
#include "inventory/views/MiscRewardView.h"
#include "inventory/views/SkinRewardView.h"
#include "ui/CurrencyRewardView.h"

namespace dusk::quest {

namespace {
// Shows the tile only when `shown`, and fills it then with the reward's item as `Item`.
template <class Item, class View>
void Show(const engine::Ref<View>& tile, bool shown, const RewardConfig& model) {
    View* view = tile.get();
    if (!view) return;
    view->object().SetActive(shown);
    // The item is looked up only for the tile being shown. dynamic_cast yields null when the item
    // is of another class, so an UpdateData called from here must accept null.
    if (shown) view->UpdateData(dynamic_cast<const Item*>(RewardHelper::ItemObject(model)), model);
}
}  // namespace

void RewardView::SetModel(std::optional<RewardConfig> value) {
    model = std::move(value);
    UpdateView();
}

std::optional<RewardView::Tile> RewardView::TileOf(const RewardConfig& reward) {
    if (reward.type == RewardType::Currency) return Tile::Currency;
    if (reward.type != RewardType::Item) return std::nullopt;
    switch (reward.itemType) {
        case ItemType::Misc:
            return Tile::Misc;
        case ItemType::MinionFragment:
            return Tile::Fragment;
        case ItemType::MinionCard:
            return Tile::Minion;
        case ItemType::Chest:
            return Tile::Chest;
        case ItemType::Equipment:
            return Tile::Equipment;
        case ItemType::Skin:
            return Tile::Skin;
        default:
            return std::nullopt;
    }
}

bool RewardView::HasTile(Tile tile) const {
    switch (tile) {
        case Tile::Currency:
            return bool(currencyReward);
        case Tile::Misc:
            return bool(miscReward);
        case Tile::Fragment:
            return bool(fragmentReward);
        case Tile::Minion:
            return bool(minionReward);
        case Tile::Chest:
            return bool(chestReward);
        case Tile::Equipment:
            return bool(equipmentReward);
        case Tile::Skin:
            return bool(skinReward);
    }
    // A value outside the enum counts as present, so makeTile is not called for it.
    return true;
}

void RewardView::UpdateView() {
    if (!model) return;
    const RewardConfig& m = *model;
    const std::optional<Tile> tile = TileOf(m);
    // Has to come before the Show calls, because they read the fields that makeTile sets.
    if (tile && makeTile && !HasTile(*tile)) makeTile(*this, *tile);
    // An empty optional equals no Tile value, so a reward without a tile hides every one of them.
    Show<MiscObject>(miscReward, tile == Tile::Misc, m);
    Show<MinionFragmentObject>(fragmentReward, tile == Tile::Fragment, m);
    Show<MinionCardObject>(minionReward, tile == Tile::Minion, m);
    Show<ChestObject>(chestReward, tile == Tile::Chest, m);
    Show<EquipmentObject>(equipmentReward, tile == Tile::Equipment, m);
    Show<SkinObject>(skinReward, tile == Tile::Skin, m);
    // The currency tile takes the reward alone, with no item to look up, so it does not go through
    // Show.
    if (CurrencyRewardView* c = currencyReward.get()) {
        const bool shown = tile == Tile::Currency;
        c->object().SetActive(shown);
        if (shown) c->UpdateData(&m);
    }
}

}  // namespace dusk::quest
