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
    if (shown) view->UpdateData(dynamic_cast<const Item*>(RewardHelper::ItemObject(model)), model);
}
}  // namespace

void RewardView::SetModel(std::optional<RewardConfig> value) {
    model = std::move(value);
    UpdateView();
}

void RewardView::UpdateView() {
    if (!model) return;
    const RewardConfig& m = *model;
    const bool item = m.type == RewardType::Item;
    const auto is = [&](ItemType t) { return item && m.itemType == t; };
    Show<MiscObject>(miscReward, is(ItemType::Misc), m);
    Show<MinionFragmentObject>(fragmentReward, is(ItemType::MinionFragment), m);
    Show<MinionCardObject>(minionReward, is(ItemType::MinionCard), m);
    Show<ChestObject>(chestReward, is(ItemType::Chest), m);
    Show<EquipmentObject>(equipmentReward, is(ItemType::Equipment), m);
    Show<SkinObject>(skinReward, is(ItemType::Skin), m);
    if (CurrencyRewardView* c = currencyReward.get()) {
        const bool shown = m.type == RewardType::Currency;
        c->object().SetActive(shown);
        if (shown) c->UpdateData(&m);
    }
}

}  // namespace dusk::quest
