#include "scenes/CampaignMapScreen.h"

#include <stdexcept>
#include <string>

#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "campaign/CampaignManager.h"
#include "campaign/StartLevelPopupView.h"
#include "campaign/map/ChestControllerV2.h"
#include "campaign/map/ChestImage.h"
#include "campaign/map/FloatingUITween.h"
#include "campaign/map/MagneticCampaignMapArrow.h"
#include "campaign/map/MapController.h"
#include "campaign/map/StageControllerV2.h"
#include "campaign/map/StageTitleLabel.h"
#include "core/text/Label_i2L.h"
#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "inventory/BagObject.h"
#include "inventory/BagView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "scenes/InventoryScreens.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/RaycastThresholdUI.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

// The account column with the device id under it and the top buttons above, the game mode
// entries below, stay outside the scrolled area.
constexpr float kViewTop = 330;
constexpr float kViewBottom = 140;
constexpr float kStageSpacing = 74;
// The first stage stands high enough that its title, hung below it, stays inside the scrolled
// area; the top stage keeps the same margin above it.
constexpr float kFirstStage = 60;
constexpr float kStageSide = 190;  // clear of the income pile in the middle
constexpr Vec2 kStageSize{64, 64};
constexpr float kEnemyRowWidth = 100;

void RegisterEnemyRow() {
    engine::Prefabs::Register(CampaignMapScreen::kEnemyRowPrefab, [](SceneObject& root) {
        // Narrow: the popup shifts every other picture sideways by a tenth of the row, which
        // leaves the column a slight zigzag instead of pictures strewn across the window.
        engine::ui::RectOf(root).sizeDelta = {kEnemyRowWidth, 50};
        SceneObject& picture =
            LayoutHelpers::Child(root, "Preview", {0.5f, 0.5f}, {0, 0}, {48, 48});
        LayoutHelpers::AddImage(picture, "", Color::White());
    });
}

void BuildStage(SceneObject& content, int i, MapController& map, StartLevelPopupView& popup) {
    const float x = i % 2 == 0 ? -kStageSide : kStageSide;
    const float y = kFirstStage + kStageSpacing * static_cast<float>(i);
    SceneObject& item = LayoutHelpers::Child(content, "Stage" + std::to_string(i + 1), {0.5f, 0},
                                             {x, y}, {kStageSize.x + 80, kStageSize.y});
    auto& stage = item.AddComponent<StageControllerV2>();

    SceneObject& play = LayoutHelpers::Child(item, "Play", {0.5f, 0.5f}, {0, 0}, kStageSize);
    engine::ui::Image& image = LayoutHelpers::AddImage(play, "", Color::White(), true);
    auto& button = play.AddComponent<engine::ui::Button>();
    button.onClick.AddLambda([p = engine::Ref<StartLevelPopupView>(&popup), i] {
        if (!p) return;
        // Read on the first tap: the managers may come after the page is built.
        if (!p->contextReference)
            if (battle::BattleManager* m = battle::BattleManager::Instance())
                p->contextReference = m->campaignContext;
        if (!p->teamBag) p->teamBag = InventoryManager::TeamBag();
        // Cards won since the popup last showed are listed.
        if (auto* cards = p->object().GetComponent<InventoryPooledDataProvider>())
            cards->UpdateData(false);
        try {
            p->ShowPopup(i + 1);
        } catch (const std::out_of_range& e) {
            engine::Log::Warning("campaign map: stage {} is not built ({})", i + 1, e.what());
        }
    });
    stage.button = &button;
    stage.buttonImage = &image;
    SceneObject& number = LayoutHelpers::Child(play, "Number", {0.5f, 0.5f}, {0, 0}, kStageSize);
    engine::ui::Label& numberLabel = DialogLayout::AddLabel(number, std::to_string(i + 1), 26);
    numberLabel.color = Color::FromBytes(24, 16, 36);

    SceneObject& title =
        LayoutHelpers::Child(item, "Title", {0.5f, 0.5f}, {0, -kStageSize.y / 2 - 8}, {140, 20});
    DialogLayout::AddLabel(title, "", 15);
    title.AddComponent<StageTitleLabel>().StageIndex = i;

    // Chests on the outer side, away from the middle of the page.
    const float side = i % 2 == 0 ? -1.0f : 1.0f;
    for (int j = 0; j < CampaignMapScreen::kChestsPerStage; ++j) {
        SceneObject& holder =
            LayoutHelpers::Child(item, "Chest" + std::to_string(j + 1), {0.5f, 0.5f},
                                 {side * 58, 16 - 32 * static_cast<float>(j)}, {30, 30});
        holder.SetActive(false);
        auto& chestButton = holder.AddComponent<engine::ui::Image>();
        chestButton.color = Color::Clear();
        auto& pressable = holder.AddComponent<engine::ui::Button>();
        SceneObject& picture =
            LayoutHelpers::Child(holder, "Image", {0.5f, 0.5f}, {0, 0}, {20, 20});
        auto& chestImage = picture.AddComponent<ChestImage>();
        chestImage.chestImage =
            &LayoutHelpers::AddImage(picture, "Chest", Color::FromBytes(230, 190, 110));
        SceneObject& glow = LayoutHelpers::Child(holder, "Glow", {0.5f, 0.5f}, {0, 0}, {34, 34});
        LayoutHelpers::AddImage(glow, "", Color::FromBytes(255, 220, 120, 70));
        glow.SetAsFirstSibling();
        auto& chest = holder.AddComponent<ChestControllerV2>();
        chest.button = &pressable;
        chest.stage = &stage;
        chest.chest = &engine::ui::RectOf(picture);
        chest.unlockedVisuals = &glow;
        stage.reward.emplace_back(&chest);
        holder.SetActive(true);
    }
    map.battleStages.emplace_back(&stage);
}

// The map's claim-all button, outside the scrolled area at the bottom of the view, between the
// first two stages: every chest item holds it as its `claimAll`, and a press claims every
// waiting chest of the map's kingdom. It goes with the map, so only the shown kingdom has one.
void BuildClaimAll(SceneObject& root, MapController& map) {
    SceneObject& o = LayoutHelpers::Child(root, "ClaimAll", {0.5f, 0}, {0, 26}, {160, 40});
    LayoutHelpers::AddImage(o, "", Color::FromBytes(106, 70, 160), true);
    auto& button = o.AddComponent<engine::ui::Button>();
    SceneObject& caption = LayoutHelpers::Child(o, "Label", {0.5f, 0.5f}, {0, 0}, {160, 40});
    engine::ui::Label& label = DialogLayout::AddLabel(caption, "", 20);
    auto& term = caption.AddComponent<Label_i2L>();
    term.label = &label;
    term.sheet = "Button";
    term.key = "ClaimAll";
    ChestControllerV2* first = nullptr;
    for (const auto& stage : map.battleStages)
        for (const auto& chest : stage->reward) {
            chest->claimAll = &button;
            if (!first) first = chest.get();
        }
    // Bound here, as the chest item wires only its own button.
    if (first) button.onClick.Add(first, &ChestControllerV2::PressedClaimAll);
}

}  // namespace

StartLevelPopupView& CampaignMapScreen::BuildStartLevelPopup(SceneObject& canvas) {
    SceneObject& window = DialogLayout::Build(canvas, "StartLevelPopup", "", "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 900};
    auto& popup = window.AddComponent<StartLevelPopupView>();
    LayOutStartLevelPopup(window, popup, 170);
    // The campaign team is picked here, as in the tomb popup: the team above, the owned cards
    // not in it below; the popup watches the team bag, so the team power follows each pick.
    BagObject& team = engine::Resources::Load<BagObject>("Inventory/Bags/TeamBag");
    popup.teamBag = &team;
    AddTeamPicker(window, &team);
    return popup;
}

CampaignMapScreen::TeamPicker CampaignMapScreen::AddTeamPicker(SceneObject& window,
                                                               BagObject* team) {
    BagView& view = InventoryScreens::AddBagGrid(window, "Team", {0, 320}, {480, 70},
                                                 "TeamMinionCardButton", team, 5);
    view.object().transform().SetLocalScale({0.5f, 0.5f, 1});
    InventoryPooledDataProvider& cards = InventoryScreens::AddBagList(
        window, "Cards", {0.5f, 0.5f}, {0, 170}, {460, 180}, "TeamMinionCardPooledView",
        &engine::Resources::Load<BagObject>("Inventory/Bags/CardsBag"), &window);
    if (team) cards.SetIgnore(team);
    return {view, cards};
}

void CampaignMapScreen::LayOutStartLevelPopup(SceneObject& window, StartLevelPopupView& popup,
                                              float lower) {
    RegisterEnemyRow();
    SceneObject& title = LayoutHelpers::Child(window, "Title", {0.5f, 1}, {0, -50}, {440, 50});
    popup.Title = &DialogLayout::AddLabel(title, "", 32);
    auto& i2l = title.AddComponent<Label_i2L>();
    i2l.label = popup.Title;
    popup.TitleI2l = &i2l;

    SceneObject& enemies =
        LayoutHelpers::Child(window, "Enemies", {0.5f, 0.5f}, {0, 60 - lower}, {420, 270});
    auto& column = enemies.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 4;
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    column.childAlignment = engine::ui::ChildAlignment::Top;
    popup.EnemyContainer = &enemies;
    popup.EnemyRowTemplate.prefab = kEnemyRowPrefab;

    // Each figure beside the words saying whose power it is.
    const auto powerRow = [&](const char* name, const char* key, float y) -> engine::ui::Label& {
        SceneObject& row =
            LayoutHelpers::Child(window, name, {0.5f, 0.5f}, {0, y - lower}, {420, 36});
        SceneObject& caption = LayoutHelpers::Child(row, "Caption", {0, 0.5f}, {105, 0}, {210, 36});
        engine::ui::Label& words = DialogLayout::AddLabel(caption, "", 22);
        words.alignment = engine::TextAlign::Right;
        auto& term = caption.AddComponent<Label_i2L>();
        term.label = &words;
        term.sheet = "Common";
        term.key = key;
        SceneObject& figure = LayoutHelpers::Child(row, "Figure", {1, 0.5f}, {-100, 0}, {190, 36});
        engine::ui::Label& text = DialogLayout::AddLabel(figure, "", 24);
        text.alignment = engine::TextAlign::Left;
        return text;
    };
    popup.EnemyPowerText = &powerRow("EnemyPower", "EnemyPower", -100);
    popup.MinionPowerText = &powerRow("TeamPower", "TeamPower", -140);

    engine::ui::Button& start = DialogLayout::AddButton(window, "Start", "Start", 0);
    start.onClick.Add(&popup, &StartLevelPopupView::PressedButton);
    popup.StartButton = &start;
    DialogLayout::AddCloseButton(window);
}

// One guiding arrow: a bobbing, fading button that passes its tap to the map's arrows.
FloatingUITween& AddGuideArrow(SceneObject& parent, const std::string& name, Vec2 anchor, Vec2 at,
                               float rotation, MagneticCampaignMapArrow& guide) {
    SceneObject& o = LayoutHelpers::Child(parent, name, anchor, at, {56, 56});
    LayoutHelpers::AddImage(o, "Arrow", Color::FromBytes(255, 214, 120), true);
    o.transform().SetLocalRotation(rotation);  // the sprite points down
    // Only the painted arrow takes a tap: around it the tap reaches the stage it points at.
    o.AddComponent<RaycastThresholdUI>().threshold = 0.5f;
    auto& fade = o.AddComponent<engine::ui::CanvasGroup>();
    fade.alpha = 0;
    fade.blocksRaycasts = false;
    auto& arrow = o.AddComponent<FloatingUITween>();
    arrow.fadeGroup = &fade;
    arrow.magneticCampaignManager = &guide;
    arrow.fadeState = FloatingUITween::FadeState::FadedOut;
    arrow.height = 12;
    arrow.time = 0.6f;
    o.AddComponent<engine::ui::Button>().onClick.Add(&arrow, &FloatingUITween::ButtonPressed);
    return arrow;
}

// The arrows that lead to the stage to play: above or below the map while it is scrolled out of
// view, over it while it is in view. The hover marker sits on that stage.
void AddGuideArrows(SceneObject& root, int kingdomIndex, engine::ui::ScrollView& scroll,
                    engine::ui::RectTransform& content, engine::ui::RectTransform& marker) {
    auto& guide = root.AddComponent<MagneticCampaignMapArrow>();
    guide.kingdomIndex = kingdomIndex;
    guide.scrollRect = &scroll;
    guide.contentPanel = &content;
    guide.aboveCheckRect = &marker;
    guide.belowCheckRect = &marker;
    guide.aboveArrow = &AddGuideArrow(root, "AboveArrow", {0.5f, 1}, {0, -40}, 180, guide);
    guide.belowArrow = &AddGuideArrow(root, "BelowArrow", {0.5f, 0}, {0, 40}, 0, guide);
    guide.mapArrow = &AddGuideArrow(marker.object(), "MapArrow", {0.5f, 1}, {0, 40}, 0, guide);
}

namespace {

// A kingdom's map made the first time that kingdom is the current one: most players are in
// the first kingdom, whose page would otherwise hold the second's map hidden (458 objects).
class MapWhenCurrent : public engine::Behaviour {
  public:
    int kingdomIndex = 0;
    engine::Ref<StartLevelPopupView> popup;

    void OnStart() override {
        CampaignManager::KingdomChanged.Add(this, &MapWhenCurrent::Check);
        subscribed_ = true;
        Check();
    }
    void OnDestroy() override {
        if (subscribed_) CampaignManager::KingdomChanged.Remove(this, &MapWhenCurrent::Check);
    }

  private:
    void Check() {
        const CampaignManager* campaign = CampaignManager::Instance();
        StartLevelPopupView* view = popup.get();
        if (made_ || !campaign || !view || campaign->CurrentKingdom() != kingdomIndex) return;
        made_ = true;
        // The map follows the kingdom from here on itself.
        CampaignMapScreen::BuildMap(object(), kingdomIndex, *view);
    }
    bool subscribed_ = false;
    bool made_ = false;
};

}  // namespace

void CampaignMapScreen::BuildMap(SceneObject& holder, int kingdomIndex,
                                 StartLevelPopupView& popup) {
    SceneObject& root = holder.CreateChild("Map");
    // Wired while inactive, so the map's first layout finds its stages.
    root.SetActive(false);
    engine::ui::RectTransform& rect = engine::ui::RectOf(root);
    rect.Stretch();
    rect.SetOffsetMin({0, kViewBottom});
    rect.SetOffsetMax({0, -kViewTop});
    LayoutHelpers::AddImage(root, "", Color::Clear(), true);
    root.AddComponent<engine::ui::RectMask>();
    auto& scroll = root.AddComponent<engine::ui::ScrollView>();
    scroll.movementType = engine::ui::MovementType::Clamped;
    const float height = 2 * kFirstStage + kStageSpacing * static_cast<float>(kStages - 1);
    SceneObject& content =
        LayoutHelpers::Child(root, "Content", {0.5f, 0}, {0, height / 2}, {540, height});
    scroll.content = &engine::ui::RectOf(content);

    auto& map = root.AddComponent<MapController>();
    map.kingdomIndex = kingdomIndex;
    map.scrollRect = &scroll;
    map.scrollContent = &engine::ui::RectOf(content);
    map.locked = Color::FromBytes(90, 80, 110);
    map.unlocked = Color::FromBytes(255, 214, 120);
    map.defeated = Color::FromBytes(120, 200, 140);
    for (int i = 0; i < kStages; ++i) BuildStage(content, i, map, popup);

    SceneObject& hover =
        LayoutHelpers::Child(content, "StartHover", {0.5f, 0.5f}, {0, 0}, {84, 84});
    LayoutHelpers::AddImage(hover, "", Color::FromBytes(255, 236, 190, 90));
    map.startHover = &engine::ui::RectOf(hover);
    AddGuideArrows(root, kingdomIndex, scroll, engine::ui::RectOf(content), *map.startHover);
    BuildClaimAll(root, map);
    root.SetActive(true);
}

void CampaignMapScreen::Build(SceneObject& canvas, SceneObject& mapK1, SceneObject& mapK2) {
    StartLevelPopupView& popup = BuildStartLevelPopup(canvas);
    BuildMap(mapK1, 0, popup);
    auto& later = mapK2.AddComponent<MapWhenCurrent>();
    later.kingdomIndex = 1;
    later.popup = &popup;
}

}  // namespace dusk
