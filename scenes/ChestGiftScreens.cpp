#include "scenes/ChestGiftScreens.h"

#include <string>

#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/views/RewardView.h"
#include "scenes/AdButtonSigns.h"
#include "scenes/QuestScreens.h"
#include "shop/ChestGiftController.h"
#include "shop/ChestGiftView.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

engine::ui::Label& AddText(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                           Vec2 size, float textSize) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, size);
    engine::ui::Label& label = DialogLayout::AddLabel(o, "", textSize);
    label.alignment = TextAlign::Center;
    label.wordWrap = false;
    return label;
}

void BuildEntry(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {480, 140};
    root.AddComponent<engine::ui::Image>().color = Color::FromBytes(52, 34, 78);
    auto& view = root.AddComponent<ChestGiftView>();
    SceneObject& tile = LayoutHelpers::Child(root, "Reward", {0, 0.5f}, {70, 0}, {100, 120});
    view.rewardView = QuestScreens::BuildRewardView(tile, 0.6f).GetComponent<quest::RewardView>();
    view.title = &AddText(root, "Title", {0.5f, 1}, {10, -28}, {260, 34}, 22);
    view.countTMP = &AddText(root, "Count", {0.5f, 0}, {10, 28}, {200, 30}, 20);
    SceneObject& b = LayoutHelpers::Child(root, "Claim", {1, 0.5f}, {-80, 0}, {130, 64});
    b.AddComponent<engine::ui::Image>().color = Color::FromBytes(70, 150, 80);
    view.button = &b.AddComponent<engine::ui::Button>();
    view.priceTMP = &AddText(b, "Price", {0.5f, 0.5f}, {0, 0}, {126, 60}, 22);
    SceneObject& ads = LayoutHelpers::Child(b, "Ads", {0.5f, 0.5f}, {0, 0}, {126, 60});
    AddText(ads, "Caption", {0.5f, 0.5f}, {0, 0}, {126, 60}, 22).text = "AD";
    AdButtonSigns::Add(ads, nullptr, nullptr);
    ads.SetActive(false);
    view.adsContainer = &ads;
    SceneObject& done = LayoutHelpers::Child(root, "Collected", {0.5f, 0.5f}, {0, 0}, {480, 140});
    done.AddComponent<engine::ui::Image>().color = Color{0, 0, 0, 0.45f};
    AddText(done, "Caption", {0.5f, 0.5f}, {0, 0}, {300, 40}, 24).text = "✓";
    done.SetActive(false);
    view.Collected = &done;
}

}  // namespace

void ChestGiftScreens::Register() { engine::Prefabs::Register(kEntryPrefab, BuildEntry); }

void ChestGiftScreens::Build(engine::Scene& scene, SceneObject& homeCanvas) {
    scene.CreateObject("ChestGiftController").AddComponent<ChestGiftController>();
    SceneObject* page = nullptr;
    for (SceneObject* pages : homeCanvas.children())
        if (pages->name == "Pages")
            for (SceneObject* content : pages->children())
                for (SceneObject* p : content->children())
                    if (p->name == "ShopPage") page = p;
    if (!page) return;
    // A screen built without the game's registration (a test's) still gets its entry.
    if (!engine::Prefabs::Exists(kEntryPrefab)) Register();
    SceneObject& entry = engine::Prefabs::Instantiate(kEntryPrefab, page);
    entry.name = "ChestGiftEntry";
    // Below the page's title.
    LayoutHelpers::Place(entry, {0.5f, 1}, {0, -146}, {480, 140});
}

}  // namespace dusk
