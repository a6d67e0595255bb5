/*
 * Lays out the gift chest's entry on the shop page, the full-screen reveal, and the prefabs for
 * the reveal's rows and gifts. The builder functions are stored under prefab names, and they
 * create child objects and hand pointers to them to the view component on the root. Build adds the
 * controller and one entry, while BuildReveal fills in a GiftView that must already sit on the
 * object it is given. Both register missing prefabs themselves, so neither depends on an earlier
 * Register call.
 */
#include "scenes/ChestGiftScreens.h"

#include <string>

#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "inventory/GiftView.h"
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

// Returns the label rather than its object, so a caller can keep its address in a view or set a
// fixed text at once. With wrapping off, a long text stays on one line instead of growing
// downwards.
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
    // Shares the button with the price label and fills the same 126 by 60 box, so the two would
    // overlap if both showed text; it therefore starts hidden.
    SceneObject& ads = LayoutHelpers::Child(b, "Ads", {0.5f, 0.5f}, {0, 0}, {126, 60});
    AddText(ads, "Caption", {0.5f, 0.5f}, {0, 0}, {126, 60}, 22).text = "AD";
    AdButtonSigns::Add(ads, nullptr, nullptr);
    ads.SetActive(false);
    view.adsContainer = &ads;
    // Added after the other parts and as large as the entry, so the dark cover lies over the
    // reward, texts and button. It starts hidden, and the view holds it as Collected.
    SceneObject& done = LayoutHelpers::Child(root, "Collected", {0.5f, 0.5f}, {0, 0}, {480, 140});
    done.AddComponent<engine::ui::Image>().color = Color{0, 0, 0, 0.45f};
    AddText(done, "Caption", {0.5f, 0.5f}, {0, 0}, {300, 40}, 24).text = "✓";
    done.SetActive(false);
    view.Collected = &done;
}

// One row of the reveal and one gift in it: its picture over its amount.
void BuildRevealRow(SceneObject& root) {
    // Three gifts of 130 with two gaps of 16 take 422 of the 480 width; a fourth would need 568.
    engine::ui::RectOf(root).sizeDelta = {480, 150};
    auto& layout = root.AddComponent<engine::ui::HorizontalLayoutGroup>();
    layout.spacing = 16;
    layout.childForceExpandWidth = layout.childForceExpandHeight = false;
    layout.childAlignment = engine::ui::ChildAlignment::Center;
}

void BuildRevealGift(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {130, 150};
    root.AddComponent<engine::ui::Image>().color = Color::FromBytes(52, 34, 78);
    LayoutHelpers::AddImage(LayoutHelpers::Child(root, "Icon", {0.5f, 0.5f}, {0, 16}, {96, 96}),
                            "Chest", Color::White())
        .raycastTarget = false;
    AddText(root, "Amount", {0.5f, 0}, {0, 20}, {126, 34}, 24);
}

void RegisterReveal() {
    engine::Prefabs::Register(ChestGiftScreens::kRevealRow, BuildRevealRow);
    engine::Prefabs::Register(ChestGiftScreens::kRevealGift, BuildRevealGift);
}

}  // namespace

void ChestGiftScreens::Register() {
    engine::Prefabs::Register(kEntryPrefab, BuildEntry);
    RegisterReveal();
}

void ChestGiftScreens::BuildReveal(SceneObject& view) {
    // One name stands for both reveal prefabs, as RegisterReveal always adds them together.
    if (!engine::Prefabs::Exists(kRevealGift)) RegisterReveal();
    auto* gift = view.GetComponent<GiftView>();
    // The view must be on the object before this call; without it no child, image or button is
    // added.
    if (!gift) return;
    gift->RowTemplate = kRevealRow;
    // All seven kinds of gift share one prefab, so a change to BuildRevealGift alters each of
    // them.
    gift->NetherTemplate = gift->BloodTemplate = gift->SoulsTemplate = gift->HeartsTemplate =
        gift->PumpkinsTemplate = gift->CookiesTemplate = gift->ItemTemplate = kRevealGift;
    gift->ChestClosed = "GiftChestClosed";
    gift->ChestOpen = "GiftChestOpen";
    gift->ChestBounce = {0.12f, 0.12f, 0};
    gift->ChestBounceDuration = 0.4f;
    gift->ItemBounce = {0.25f, 0.25f, 0};
    gift->ItemBounceDuration = 0.3f;
    gift->ItemEaseType = engine::Ease::OutQuad;
    gift->TapToOpenTerm = "Shop/GiftTapToOpen";
    gift->TapToCloseTerm = "Shop/GiftTapToClose";

    // The whole screen takes the taps that open the chest and close the view.
    auto& background = view.AddComponent<engine::ui::Image>();
    background.color = Color{0.04f, 0.02f, 0.08f, 0.9f};
    view.AddComponent<engine::ui::Button>().onClick.Add(gift, &GiftView::PressedButton);
    gift->Background = &background;
    // Only the background and, further down, the chest image join FadeGraphics; the title, glow
    // and hint are not in that list.
    gift->FadeGraphics.emplace_back(&background);

    SceneObject& title = LayoutHelpers::Child(view, "Title", {0.5f, 1}, {0, -150}, {440, 60});
    DialogLayout::AddTerm(title, "Shop", "FreeGift", 40).raycastTarget = false;
    gift->Title = &title;

    SceneObject& spawn =
        LayoutHelpers::Child(view, "ChestSpawn", {0.5f, 0.5f}, {0, 140}, {260, 260});
    gift->ChestSpawn = &spawn;
    // Created before the chest image, and so an earlier sibling, which keeps the larger glow
    // behind the chest.
    SceneObject& glow = LayoutHelpers::Child(spawn, "ChestGlow", {0.5f, 0.5f}, {0, 0}, {300, 300});
    LayoutHelpers::AddImage(glow, "Star", Color{1, 0.9f, 0.5f, 0.35f}).raycastTarget = false;
    gift->ChestGlow = &glow;
    SceneObject& chest =
        LayoutHelpers::Child(spawn, "ChestImage", {0.5f, 0.5f}, {0, 0}, {220, 220});
    // Starts on the same sprite name as ChestClosed above; change the two together.
    auto& chestImage = LayoutHelpers::AddImage(chest, "GiftChestClosed", Color::White());
    chestImage.raycastTarget = false;
    chestImage.preserveAspect = true;
    gift->ChestImage = &chestImage;
    gift->FadeGraphics.emplace_back(&chestImage);

    SceneObject& hint = LayoutHelpers::Child(view, "ChestText", {0.5f, 0.5f}, {0, -20}, {440, 44});
    auto& hintLabel = DialogLayout::AddLabel(hint, "", 26);
    hintLabel.raycastTarget = false;
    gift->ChestText = &hintLabel;

    // Centred 200 below the middle and 320 high, it holds two reveal rows: 2 * 150 plus one gap of
    // 12 is 312.
    SceneObject& container =
        LayoutHelpers::Child(view, "Container", {0.5f, 0.5f}, {0, -200}, {480, 320});
    auto& column = container.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 12;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = engine::ui::ChildAlignment::Top;
    gift->Container = &container;
}

void ChestGiftScreens::Build(engine::Scene& scene, SceneObject& homeCanvas) {
    // Created before the page is looked up, so the scene has its controller even when no entry can
    // be placed.
    scene.CreateObject("ChestGiftController").AddComponent<ChestGiftController>();
    SceneObject* page = nullptr;
    // Looks exactly three levels down: Pages, any child of it, then ShopPage. Moving the page to
    // another depth or renaming either object leaves the entry out without an error. If several
    // pages match, the last one is used.
    for (SceneObject* pages : homeCanvas.children())
        if (pages->name == "Pages")
            for (SceneObject* content : pages->children())
                for (SceneObject* p : content->children())
                    if (p->name == "ShopPage") page = p;
    if (!page) return;
    // A screen built without the game's registration (a test's) still gets its entry.
    if (!engine::Prefabs::Exists(kEntryPrefab)) Register();
    // The entry's centre ends up 146 below the page's top edge, so with a height of 140 it covers
    // 76 to 216. That size repeats the one in BuildEntry; keep both the same.
    SceneObject& entry = engine::Prefabs::Instantiate(kEntryPrefab, page);
    entry.name = "ChestGiftEntry";
    // Below the page's title.
    LayoutHelpers::Place(entry, {0.5f, 1}, {0, -146}, {480, 140});
}

}  // namespace dusk
