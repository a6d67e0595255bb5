/*
 * Turns the model into the blood rite screen: unlock buttons, title, description and the list of
 * milestones. SetData stores and draws at once, except that the first items wait until the object
 * is active, when OnEnable finishes the work. Items are reused between draws, and their order on
 * screen is kept apart from their positions in the list.
 */
#include "campaign/bloodrite/BloodRiteView.h"

#include <algorithm>
#include <string>

#include "campaign/bloodrite/BloodRiteListItem.h"
#include "core/text/Label_i2L.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace dusk {

namespace {

constexpr const char* kBloodIcon = "<size=150%><sprite name=\"icon_blood\"color=#FFFFFFFF></size>";

}  // namespace

void BloodRiteView::SetData(BloodRiteViewModel value) {
    model = std::move(value);
    _Update();
}

void BloodRiteView::_Update() {
    const bool locked = !model.unlocked;
    // Each kingdom has its own purchase button; both are hidden once the track is bought.
    if (engine::ui::Button* b = unlockButton.get())
        b->object().SetActive(locked && model.kingdomIndex == 0);
    if (engine::ui::Button* b = unlockButtonK2.get())
        b->object().SetActive(locked && model.kingdomIndex == 1);
    if (Label_i2L* i2l = titleI2L.get())
        i2l->SetLabel("Common", model.kingdomIndex == 0 ? "BloodRite" : "BloodSacrament", true);
    if (Label_i2L* i2l = subTitleI2L.get()) {
        // 64-bit: a large configured amount must not wrap into a negative total.
        const int64_t perStage = model.bloodPerStage;
        TextReplace::KeyValuePairs pairs;
        pairs["icon"] = kBloodIcon;
        pairs["kingdomIndex"] = std::to_string(int64_t{model.kingdomIndex} + 1);
        // At 200 per stage with 12 of 30 cleared, a bought track names 6000, and a locked one
        // names 2400 so far out of 6000.
        if (model.unlocked) {
            pairs["bloodAmount"] = std::to_string(perStage * model.stages);
            i2l->SetDynamicLabel("Common", "BloodSacramentDescriptionUnlocked", pairs, true);
        } else {
            pairs["bloodAmount"] = std::to_string(perStage * model.stagesCleared);
            pairs["bloodAmountTotal"] = std::to_string(perStage * model.stages);
            i2l->SetDynamicLabel("Common", "BloodSacramentDescriptionLocked", pairs, true);
        }
    }

    // Made items follow every change; none are made while hidden.
    _itemsPending = list.empty() && !object().activeInTree();
    if (_itemsPending) return;
    // A negative count is raised to 0 first, as the cast would turn it into a huge one.
    const size_t stages = static_cast<size_t>(std::max(model.stages, 0));
    engine::SceneObject* parent = container ? &container->object() : nullptr;
    for (size_t i = 0; i < stages; ++i) {
        // Slot i belongs to milestone i + 1 and is added even if no item can be made, which keeps
        // positions and numbers in step.
        if (i >= list.size()) list.emplace_back();
        if (!list[i] && listItemTemplate) {
            engine::SceneObject& o = listItemTemplate.Instantiate(parent);
            list[i] = o.GetComponent<BloodRiteListItem>();
        }
        BloodRiteListItem* item = list[i].get();
        if (!item) continue;
        const auto n = static_cast<int32_t>(i + 1);
        item->SetData({model.unlocked, model.Collected(n), n, model.stagesCleared,
                       model.bloodPerStage, model.kingdomIndex});
    }

    // Sorts a copy, because list must stay in milestone order for the next draw. With 1 and 3 of
    // four collected, the order is 2, 4, 1, 3.
    std::vector<BloodRiteListItem*> order;
    order.reserve(stages);
    for (size_t i = 0; i < std::min(stages, list.size()); ++i)
        if (BloodRiteListItem* item = list[i].get()) order.push_back(item);
    std::stable_sort(order.begin(), order.end(), [](const auto* a, const auto* b) {
        if (a->model.collected != b->model.collected) return !a->model.collected;
        return a->model.stagesNeeded < b->model.stagesNeeded;
    });
    // Moving each item to the end in turn leaves the siblings in the sorted order.
    for (BloodRiteListItem* item : order) item->object().SetAsLastSibling();

    // Surplus objects are destroyed before the resize, which drops the references to them.
    for (size_t i = stages; i < list.size(); ++i)
        if (BloodRiteListItem* item = list[i].get()) engine::Engine::Destroy(item->object());
    if (list.size() > stages) list.resize(stages);
}

void BloodRiteView::OnEnable() {
    Behaviour::OnEnable();
    if (_itemsPending) _Update();
}

}  // namespace dusk
