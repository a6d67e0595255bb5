#include "scenes/CampaignBattleScene.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "battle/maps/CombatMapsManager.h"
#include "battle/second_generation/AutoBattleControllerV2.h"
#include "battle/second_generation/EnemyTemplatesAsset.h"
#include "battle/second_generation/ManaControllerV2.h"
#include "battle/second_generation/ManaSpenderViewV2.h"
#include "battle/second_generation/MinionSpawner.h"
#include "battle/second_generation/MinionTemplatesAsset.h"
#include "battle/units/EnemySpawnController.h"
#include "battle/units/EnemyStandLine.h"

#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <functional>
#include <string>
#include <tuple>

#include "abilities/effects/StatusEffectsComponent.h"
#include "battle/components/BattleLootController.h"
#include "battle/components/EndWaveScript.h"
#include "battle/components/LootSpawnController.h"
#include "battle/components/LootableEnemiesManager.h"
#include "battle/components/ParticleRunOnEnable.h"
#include "battle/components/SpawnAreaDetails.h"
#include "battle/components/SpawnManager.h"
#include "battle/components/SplashView.h"
#include "battle/components/TargetableComponent.h"
#include "battle/components/UnopenedLootView.h"
#include "battle/flow/AutoBattleController.h"
#include "battle/flow/BattleContext.h"
#include "battle/flow/BattleManager.h"
#include "battle/flow/CameraSizeCollider.h"
#include "battle/flow/CurrencyView.h"
#include "battle/flow/DefeatView.h"
#include "battle/flow/ManaController.h"
#include "battle/flow/ManaSpenderView.h"
#include "battle/flow/StageScenario.h"
#include "battle/flow/TouchArea.h"
#include "battle/flow/VictoryView.h"
#include "battle/flow/WaveController.h"
#include "battle/flow/WaveProgressView.h"
#include "battle/flow/WavePupupTextView.h"
#include "battle/misc/CameraManager.h"
#include "battle/second_generation/BattleLootTemplatesAsset.h"
#include "battle/second_generation/CombatContextProvider.h"
#include "battle/second_generation/RespawnConfigReference.h"
#include "battle/second_generation/RespawnController.h"
#include "battle/second_generation/RespawnViewV2.h"
#include "battle/second_generation/ShieldControllerV2.h"
#include "battle/second_generation/TemplateCatalogues.h"
#include "battle/second_generation/TweenExplosionController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/MinionSpawnController.h"
#include "battle/views/ThemeController.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "core/config/LootableEnemiesConfiguration.h"
#include "core/config/ReinforcementsConfiguration.h"
#include "core/config/ThemeManager.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/SceneTransitioner.h"
#include "core/units/EnemyBaseValuesReference.h"
#include "core/units/PositionProvider.h"
#include "economy/IdleManager.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/anim/Animator.h"
#include "engine/console/DebugConsole.h"
#include "engine/fx/Camera.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "inventory/ItemTilePrefabs.h"
#include "inventory/MinionCardButton.h"
#include "inventory/RewardMinionCardPooledView.h"
#include "scenes/AdButtonSigns.h"
#include "scenes/BattleHud.h"
#include "scenes/BattleScenery.h"
#include "scenes/CollectedLootFeed.h"
#include "ui/AutoCurrencyImage.h"
#include "ui/BoostVFX.h"
#include "ui/CurrencyGainLabel.h"
#include "ui/DialogLayout.h"
#include "ui/HideAfterDelay.h"
#include "ui/LayoutHelpers.h"
#include "ui/LightController.h"
#include "ui/WaveCanvas.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;

constexpr Color kField = Color::FromBytes(30, 38, 30);
constexpr Color kBar = Color::FromBytes(34, 22, 52);
constexpr Color kCard = Color::FromBytes(52, 34, 78);
constexpr Color kWaveFill = Color::FromBytes(200, 60, 60);
constexpr Color kBossFill = Color::FromBytes(240, 150, 40);
constexpr Color kTimerFill = Color::FromBytes(120, 170, 240);
constexpr float kCardBarHeight = 150;
constexpr float kTopBarHeight = 90;
// The lane's half width inside its side walls, in world units; the camera shows a little over
// 3 either side (its height's share of the 540 x 960 window).
constexpr float kLaneHalfWidth = 1.0f;
constexpr float kCameraHalfWidth = BattleScenery::kCameraSize * 540 / 960;
constexpr float kMinionCeiling = 2.2f;
// The line an enemy stops under for a target in its reach: below it the necromancer's attack
// (3 from its stand, plus the enemy's body) reaches anywhere across the lane; a minion held
// under the ceiling reaches less high still.
constexpr float kEnemyStandLine = 3.1f;
static_assert(kEnemyStandLine > kMinionCeiling);
// The field the camera view's area covers.
constexpr float kFieldHalfWidth = 4.5f, kFieldBottom = -3.5f, kFieldTop = 12.5f;
constexpr float kCameraLimit = 0.5f;  // above the necromancer's stand
constexpr int kTeamCards = 6;         // as many as the team bag has slots

// A whole non-negative decimal number.
bool ParseIndex(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size() && out >= 0;
}

engine::ui::Image& AddImage(SceneObject& o, Color color, bool raycast = false) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

engine::ui::Label& AddLabel(SceneObject& o, const std::string& text, float size,
                            TextAlign align = TextAlign::Center) {
    auto& label = o.AddComponent<engine::ui::Label>();
    label.text = text;
    label.fontSize = size;
    label.alignment = align;
    label.raycastTarget = false;
    return label;
}

// A bar that only shows its value: a backdrop and a fill.
engine::ui::Slider& AddBar(SceneObject& parent, const std::string& name, Vec2 position, Vec2 size,
                           Color fill) {
    SceneObject& o = LayoutHelpers::Child(parent, name, {0.5f, 1}, position, size);
    AddImage(o, Color::FromBytes(20, 14, 28));
    SceneObject& f = o.CreateChild("Fill");
    engine::ui::RectOf(f).Stretch();
    AddImage(f, fill);
    auto& slider = o.AddComponent<engine::ui::Slider>();
    slider.interactable = false;
    slider.fillRect = &engine::ui::RectOf(f);
    return slider;
}

// One summon card: frame, portrait, count, selection frame, race badges and rank pips.
template <class View>
void BuildCard(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {96, 128};
    auto& background = AddImage(root, kCard, true);
    auto& view = root.AddComponent<View>();
    view.Background = &background;
    view.selectBtn = &root.AddComponent<engine::ui::Button>();
    SceneObject& selected =
        LayoutHelpers::Child(root, "Selected", {0.5f, 0.5f}, {0, 0}, {104, 136});
    AddImage(selected, Color::FromBytes(255, 240, 160, 150));
    view.selectedUI = &selected;
    SceneObject& frame = LayoutHelpers::Child(root, "Frame", {0.5f, 1}, {0, -44}, {84, 84});
    view.Frame = &AddImage(frame, Color::White());
    SceneObject& portrait = LayoutHelpers::Child(frame, "Portrait", {0.5f, 0.5f}, {0, 0}, {76, 76});
    view.Portrait = &AddImage(portrait, Color::White());
    view.Portrait->preserveAspect = true;
    SceneObject& count = LayoutHelpers::Child(root, "Count", {0.5f, 0}, {0, 18}, {90, 28});
    view.countTMP = &AddLabel(count, "", 20);
    // The recruits a refill brings fly in as tokens and show here as they land.
    SceneObject& gain = LayoutHelpers::Child(root, "Gain", {0.5f, 1}, {0, 14}, {90, 26});
    AddLabel(gain, "", 20).color = Color::FromBytes(140, 255, 140);
    view._gainLabel = &gain.AddComponent<CurrencyGainLabel>();
    view.explosionController =
        engine::Engine::FindObjectOfType<combat_v2::TweenExplosionController>();
    SceneObject& level = LayoutHelpers::Child(root, "Level", {0, 1}, {18, -14}, {30, 22});
    view.Level = &AddLabel(level, "", 16);
    SceneObject& types = LayoutHelpers::Child(root, "Types", {1, 1}, {-14, -14}, {24, 24});
    view.Types = &AddImage(types, Color::White());
    const auto badge = [&](const char* name, Color c) {
        SceneObject& b = LayoutHelpers::Child(types, name, {0.5f, 0.5f}, {0, 0}, {18, 18});
        AddImage(b, c);
        return &b;
    };
    view.Zombie = badge("Zombie", Color::FromBytes(120, 200, 90));
    view.Skeletal = badge("Skeletal", Color::FromBytes(230, 230, 210));
    view.Ethereal = badge("Ethereal", Color::FromBytes(120, 200, 250));
    view.Vampiric = badge("Vampiric", Color::FromBytes(200, 40, 60));
    SceneObject& ranks = LayoutHelpers::Child(root, "Ranks", {0.5f, 0}, {0, 38}, {90, 10});
    for (int g = 0; g < 5; ++g) {
        SceneObject& group =
            LayoutHelpers::Child(ranks, fmt::format("Group{}", g), {0.5f, 0.5f}, {0, 0}, {90, 10});
        for (int p = 0; p < 5; ++p)
            AddImage(LayoutHelpers::Child(group, fmt::format("Pip{}", p), {0.5f, 0.5f},
                                          {static_cast<float>(p - 2) * 14, 0}, {10, 10}),
                     g == 0 ? Color::FromBytes(250, 210, 90) : Color::FromBytes(250, 120, 60));
    }
    view.Ranks = &ranks;
    view.images = {view.Background, view.Portrait};
}

// One reward line of the victory screen: the currency icon and its amount beside it.
void BuildRewardLine(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {110, 56};
    SceneObject& icon = LayoutHelpers::Child(root, "Icon", {0, 0.5f}, {28, 0}, {48, 48});
    AddImage(icon, Color::White()).preserveAspect = true;
    auto& line = root.AddComponent<battle::CurrencyView>();
    line.AutoCurrencyImage = &icon.AddComponent<AutoCurrencyImage>();
    SceneObject& amount = LayoutHelpers::Child(root, "Amount", {0, 0.5f}, {84, 0}, {64, 40});
    line.amountTMP = &AddLabel(amount, "", 24, TextAlign::Left);
}

// The victory screen's stage name and reward row, above the body text and the buttons.
void AddVictoryParts(SceneObject& window, battle::VictoryView& victory) {
    SceneObject& stage = LayoutHelpers::Child(window, "Stage", {0.5f, 1}, {0, -120}, {440, 40});
    victory.stageTMP = &AddLabel(stage, "", 24);
    SceneObject& rewards = LayoutHelpers::Child(window, "Rewards", {0.5f, 1}, {0, -300}, {440, 60});
    auto& row = rewards.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    victory.rewardContainer = &rewards;
    victory.rewardTemplate.prefab = CampaignBattleScene::kRewardLinePrefab;
}

// Under the rewards: the chests the field still holds, to be opened from the victory screen.
void AddUnopenedLoot(SceneObject& window) {
    SceneObject& loot = LayoutHelpers::Child(window, "Loot", {0.5f, 1}, {0, -400}, {440, 90});
    auto& row = loot.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 12;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    loot.AddComponent<battle::UnopenedLootView>().container = &loot;
}

// One wave's marker on the defeat screen: the wave's enemy and its health left.
void BuildWaveMarker(SceneObject& root) {
    engine::ui::RectOf(root).sizeDelta = {70, 44};
    AddImage(root, Color::FromBytes(40, 28, 60));
    auto& marker = root.AddComponent<battle::EndWaveScript>();
    SceneObject& enemy = LayoutHelpers::Child(root, "Enemy", {0, 0.5f}, {17, 0}, {28, 28});
    marker.enemyImage = &AddImage(enemy, Color::White());
    marker.enemyImage->preserveAspect = true;
    SceneObject& text = LayoutHelpers::Child(root, "Health", {1, 0.5f}, {-22, 0}, {44, 30});
    marker.healthText = &AddLabel(text, "", 15);
    // The badge over the enemy's corner shows the wave's end; on real time, since the defeat
    // screen pauses the game.
    SceneObject& badge = LayoutHelpers::Child(root, "State", {0, 1}, {8, -8}, {18, 18});
    AddImage(badge, Color::White()).preserveAspect = true;
    auto& animator = badge.AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/WaveMarker");
    animator.updateMode = engine::AnimatorUpdateMode::UnscaledTime;
    marker.animator = &animator;
}

// The defeat screen's bar of the waves with the walking necromancer, the scores, the enemy
// that dealt the last blow and the best run's team.
void AddDefeatPartsTo(SceneObject& window, battle::DefeatView& defeat) {
    SceneObject& kingdom =
        LayoutHelpers::Child(window, "Kingdom", {0.5f, 0.5f}, {0, 130}, {440, 130});
    defeat.kingdomBackground = &AddImage(kingdom, Color::FromBytes(255, 255, 255, 90));
    defeat.kingdomBackground->preserveAspect = true;
    defeat.kingdomImages = {"KingdomBackground0", "KingdomBackground1"};

    SceneObject& frame = LayoutHelpers::Child(window, "Bar", {0.5f, 0.5f}, {-190, 50}, {28, 260});
    AddImage(frame, Color::FromBytes(20, 14, 28));
    defeat.barParent = &engine::ui::RectOf(frame);
    SceneObject& fill = LayoutHelpers::Child(
        frame, "Fill", {0.5f, 0}, {0, battle::DefeatView::BAR_HEIGHT_OFFSET / 2}, {28, 0});
    engine::ui::RectOf(fill).pivot = {0.5f, 0};
    AddImage(fill, kWaveFill);
    defeat.barFill = &engine::ui::RectOf(fill);

    SceneObject& holder =
        LayoutHelpers::Child(window, "Waves", {0.5f, 0.5f}, {-130, 50}, {70, 260});
    auto& column = holder.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.spacing = 4;
    column.reverseArrangement = true;  // the first wave at the bottom
    column.childAlignment = engine::ui::ChildAlignment::Bottom;
    // However many waves, the markers share the column.
    column.childForceExpandWidth = false;
    column.childControlHeight = column.childForceExpandHeight = true;
    defeat.wavesHolder = &holder;
    SceneObject& top = LayoutHelpers::Child(holder, "Top", {0.5f, 0.5f}, {0, 0}, {30, 30});
    AddImage(top, Color::White()).SetSprite("Lock");
    defeat.emptyWave = &top;
    defeat.waveTemplate.prefab = CampaignBattleScene::kWaveMarkerPrefab;

    SceneObject& glow = LayoutHelpers::Child(window, "Glow", {0.5f, 0.5f}, {-190, -100}, {56, 56});
    defeat.glowSprite = &AddImage(glow, Color::FromBytes(200, 160, 255, 0));
    defeat.glowSprite->SetSprite("DefeatGlow");  // a soft light, not a bare square
    defeat.glowSprite->preserveAspect = true;
    SceneObject& player =
        LayoutHelpers::Child(window, "Player", {0.5f, 0.5f}, {-190, -100}, {44, 44});
    defeat.playerSprite = &AddImage(player, Color::White());
    defeat.playerSprite->SetSprite("NecromancerWalk0");
    defeat.playerAnim = {"NecromancerWalk0", "NecromancerWalk1", "NecromancerWalk2",
                         "NecromancerWalk3"};

    defeat.totalDamage =
        &AddLabel(LayoutHelpers::Child(window, "Score", {0.5f, 0.5f}, {80, 70}, {280, 34}), "", 24);
    defeat.bestDamage =
        &AddLabel(LayoutHelpers::Child(window, "Best", {0.5f, 0.5f}, {80, 40}, {280, 30}), "", 20);
    SceneObject& caption =
        LayoutHelpers::Child(window, "DefeatedBy", {0.5f, 0.5f}, {80, 10}, {280, 26});
    AddLabel(caption, "Defeated by", 18);
    caption.SetActive(false);  // until there is a killer to show
    defeat.defeatedByCaption = &caption;
    SceneObject& killer = LayoutHelpers::Child(window, "Killer", {0.5f, 0.5f}, {80, -25}, {48, 48});
    defeat.defeatedByImg = &AddImage(killer, Color::White());
    defeat.defeatedByImg->preserveAspect = true;
    defeat.enemyBaseValues =
        &engine::Resources::Load<EnemyBaseValuesReference>("battle/EnemyBaseValues");

    SceneObject& team = LayoutHelpers::Child(window, "Team", {0.5f, 0.5f}, {60, -80}, {330, 50});
    auto& row = team.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 4;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    for (int i = 0; i < kTeamCards; ++i) {
        SceneObject& slot =
            LayoutHelpers::Child(team, fmt::format("Card{}", i), {0.5f, 0.5f}, {0, 0}, {50, 50});
        // The inventory's own card tile, shrunk from its 100 x 130 to the row's height.
        SceneObject& card =
            engine::Prefabs::Instantiate(ItemTilePrefabs::Name("MinionCardButton"), &slot);
        card.transform().SetLocalScale({0.38f, 0.38f, 1});
        card.SetActive(false);
        defeat.minions.emplace_back(card.GetComponent<MinionCardButton>());
    }
}

// An end panel: hidden as a whole, its backdrop and window shown with it.
SceneObject& PanelOn(SceneObject& canvas, const std::string& title, const std::string& body) {
    SceneObject& window = DialogLayout::Build(canvas, title, title, body, false);
    SceneObject& panel = *window.parent();
    panel.SetActive(false);
    for (SceneObject* part : panel.children()) part->SetActive(true);
    return window;
}

SceneObject& Area(SceneObject& parent, const char* name, engine::Vec3 position, Vec2 size) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(position);
    auto& box = o.AddComponent<engine::BoxCollider>();
    box.size = size;
    box.isTrigger = true;
    return o;
}

// The respawn offer: the ad button for the first respawn, the blood button with its price for
// the later ones, and giving up.
void BuildRespawnPopup(SceneObject& canvas, combat_v2::RespawnController& controller) {
    SceneObject& window = DialogLayout::Build(canvas, "Respawn", "Fallen!",
                                              "Bring the necromancer back to the fight?", false);
    auto& popup = window.AddComponent<combat_v2::RespawnViewV2>();
    popup.layerMask = engine::PhysicsLayers::GetMask({"enemy"});
    // The ad is offered for the first respawn and blood for the later ones, never both: they
    // share a row, so the hidden one leaves no gap.
    engine::ui::Button& ad = DialogLayout::AddButton(window, "Ad", "Watch an ad", 1);
    engine::ui::Button& blood = DialogLayout::AddButton(window, "Blood", "", 1);
    popup.bloodCostTMP = &DialogLayout::AddLabel(blood.object().CreateChild("Cost"), "", 24);
    engine::ui::Button& giveUp = DialogLayout::AddButton(window, "GiveUp", "Give up", 0);
    popup.adsBtn = &ad;
    AdButtonSigns::Add(ad.object(), nullptr,
                       ad.object().GetComponentInChildren<engine::ui::Label>(true));
    popup.bloodBtn = &blood;
    ad.onClick.Add(engine::Delegate<>::Of(popup, [&popup] { popup.OnInput(true); }));
    blood.onClick.Add(engine::Delegate<>::Of(popup, [&popup] { popup.OnInput(true); }));
    giveUp.onClick.Add(engine::Delegate<>::Of(popup, [&popup] { popup.OnInput(false); }));
    controller.viewV2 = &popup;
}

// A loot chest of a rarity: its icon slots above it, the tap surface with the hint, and the
// card it shows when it holds one.
void BuildLoot(SceneObject& root, int rarity) {
    root.transform().SetLocalScale({1.3f, 1.3f, 1});
    auto& chest = root.AddComponent<engine::SpriteRenderer>();
    chest.sprite = rarity == 0 ? "LootBlue" : "LootGold";
    chest.sortingOrder = 20;
    auto& loot = root.AddComponent<battle::BattleLootController>();
    loot.rarity = rarity;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/Loot");
    loot.animator = &animator;
    for (int i = 0; i < 5; ++i) {
        SceneObject& holder = root.CreateChild(fmt::format("Icon{}", i));
        holder.transform().SetLocalPosition({-0.6f + 0.3f * static_cast<float>(i), 0.7f, 0});
        holder.transform().SetLocalScale({0.3f, 0.3f, 1});
        auto& icon = holder.AddComponent<engine::SpriteRenderer>();
        icon.sortingOrder = 21;
        holder.SetActive(false);
        loot.rewardCurrencyHolders.emplace_back(&holder);
        loot.rewardCurrencyIcons.emplace_back(&icon);
    }
    SceneObject& tap = root.CreateChild("Tap");
    auto& canvas = tap.AddComponent<engine::ui::Canvas>();
    canvas.renderMode = engine::ui::RenderMode::WorldSpace;  // until it moves onto the screen
    canvas.sortingOrder = 5;
    engine::ui::RectOf(tap).sizeDelta = {90, 90};
    AddImage(tap, Color::Clear(), true);
    loot.canvas = &canvas;
    loot.button = &tap.AddComponent<engine::ui::Button>();
    SceneObject& hand = LayoutHelpers::Child(tap, "Hand", {0.5f, 0.5f}, {26, -34}, {44, 44});
    AddImage(hand, Color::White()).SetSprite("LootHint");
    hand.SetActive(false);
    loot.tutorialHand = &hand;
    SceneObject& card = root.CreateChild("Card");
    card.transform().SetLocalPosition({0, 0.9f, 0});
    card.transform().SetLocalScale({0.01f, 0.01f, 1});
    card.AddComponent<engine::ui::Canvas>().renderMode = engine::ui::RenderMode::WorldSpace;
    engine::ui::RectOf(card).sizeDelta = {90, 40};
    SceneObject& tile =
        engine::Prefabs::Instantiate(ItemTilePrefabs::Name("RewardMinionCardPooledView"), &card);
    tile.transform().SetLocalScale({0.3f, 0.3f, 1});
    tile.SetActive(false);
    loot.rewardMinionCard = tile.GetComponent<RewardMinionCardPooledView>();
}

// The loot of lootable enemies: where it comes to rest and what it drops.
void AddLoot(SceneObject& root) {
    SceneObject& area = Area(root, "LootArea", {0, 5, 0}, {4, 2});
    SceneObject& container = root.CreateChild("LootObjects");
    auto& spawner = root.AddComponent<battle::LootSpawnController>();
    spawner.spawnArea = area.GetComponent<engine::BoxCollider>();
    spawner.container = &container;
    spawner._templateProvider =
        &engine::Resources::Load<combat_v2::BattleLootTemplatesAsset>("battle/BattleLootTemplates");
    auto& manager = root.AddComponent<battle::LootableEnemiesManager>();
    manager.spawnController = &spawner;
    manager.Configuration =
        &engine::Resources::Load<LootableEnemiesConfiguration>("battle/LootableEnemies");
}

// The necromancer's shield, shown while it is invulnerable after a respawn.
void AddShield(engine::Scene& scene) {
    SceneObject* necromancer = nullptr;
    for (SceneObject* o : scene.roots())
        if (o->GetComponent<battle::BattleNecromancerController>()) necromancer = o;
    auto* health = necromancer ? necromancer->GetComponent<battle::TargetableComponent>() : nullptr;
    if (!health) return;
    SceneObject& o = necromancer->CreateChild("Shield");
    o.SetActive(false);
    o.transform().SetLocalScale({1.8f, 1.8f, 1});
    auto& sprite = o.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "UnitShield";
    sprite.sortingOrder = 30;
    auto& shield = o.AddComponent<combat_v2::ShieldControllerV2>();
    shield.statusEffectsComponent = necromancer->GetComponent<battle::StatusEffectsComponent>();
    shield.health = health;
    o.SetActive(true);
}

// The glows of the boosts that last, around the necromancer: shown by the boost's badge, their
// sparks start each time they show.
void AddBoostGlows(engine::Scene& scene) {
    battle::BattleNecromancerController* necromancer = nullptr;
    for (SceneObject* o : scene.roots())
        if (auto* n = o->GetComponent<battle::BattleNecromancerController>()) necromancer = n;
    if (!necromancer) return;
    for (const auto& [type, color] :
         {std::pair{PeriodicBoostType::ManaRegen, Color::FromBytes(120, 170, 255, 220)},
          std::pair{PeriodicBoostType::MinionSpeed, Color::FromBytes(255, 210, 90, 220)}}) {
        SceneObject& glow = necromancer->object().CreateChild(BattleHud::GlowName(type));
        glow.SetActive(false);
        SceneObject& sparks = glow.CreateChild("Sparks");
        auto& particles = sparks.AddComponent<engine::ParticleSystem>();
        particles.playOnEnable = false;
        particles.emissionRate = 14;
        particles.startLifetime = 0.7f;
        particles.startSpeed = 0.6f;
        particles.startSize = 0.08f;
        particles.shapeRadius = 0.45f;
        particles.startColor = color;
        particles.sortingOrder = 25;
        sparks.AddComponent<battle::ParticleRunOnEnable>().system = &particles;
        glow.AddComponent<BoostVFX>().ActivationParticle = &particles;
    }
}

// Tufts of the season's grass over the field, behind everything; fixed places, so a seeded
// battle draws no extra random numbers.
void AddGrass(SceneObject& background) {
    SceneObject& ground = background.CreateChild("Ground");
    constexpr engine::Vec3 kTufts[] = {
        {-3.2f, -1.4f, 0}, {-1.1f, -0.9f, 0}, {1.6f, -1.6f, 0}, {3.3f, -0.5f, 0}, {-2.4f, 1.3f, 0},
        {0.7f, 1.9f, 0},   {2.8f, 2.6f, 0},   {-3.4f, 3.8f, 0}, {-0.6f, 4.6f, 0}, {2.1f, 5.2f, 0},
        {-2.0f, 6.7f, 0},  {0.9f, 7.4f, 0},   {3.4f, 8.1f, 0},  {-3.0f, 9.3f, 0}, {1.4f, 9.9f, 0}};
    int n = 0;
    for (const engine::Vec3& at : kTufts) {
        SceneObject& tuft = ground.CreateChild("Grass" + std::to_string(n++));
        tuft.transform().SetLocalPosition(at);
        tuft.transform().SetLocalScale({0.7f, 0.7f, 1});
        auto& sprite = tuft.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = combat_v2::CombatMapsManager::GrassSpriteFromSeasonType(SeasonType::Summer);
        sprite.color = Color(1, 1, 1, 0.35f);
        sprite.sortingOrder = -100;
        tuft.AddComponent<GrassBackgroundThemeController>();
    }
}

void BuildWorld(engine::Scene& scene, SceneObject& root) {
    using engine::Resources;
    auto& positions = root.AddComponent<battle::misc::PositionProvider>();
    positions.backgroundContainer = &root.CreateChild("Background");
    AddGrass(*positions.backgroundContainer);
    // The night light's warm glow over the lane, drawn only while the player's setting is on.
    SceneObject& night = positions.backgroundContainer->CreateChild("NightLight");
    night.transform().SetLocalPosition({0, 4.5f, 0});
    night.transform().SetLocalScale({9, 9, 1});
    auto& glow = night.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "NightGlow";
    glow.color = Color(1, 1, 1, 0.25f);
    glow.sortingOrder = -90;  // over the grass, under the units
    glow.SetEnabled(false);
    night.AddComponent<LightController>();
    positions.particlesContainer = &root.CreateChild("Particles");
    positions.enemyContainer = &root.CreateChild("Enemies");
    positions.minionContainer = &root.CreateChild("Minions");
    // A lane no wider than the enemies' homing distance of the necromancer: an enemy pushed to
    // the side on its way down still comes to the enemy floor within that distance and goes for
    // the necromancer, and one cannot walk down past the minions' line out of their reach.
    // Walls keep pushed units on the lane; a floor only enemies meet keeps them above the
    // necromancer, where they home in and can reach it, and a ceiling only minions meet keeps
    // them below the enemies' spawn, where they can still see enemies.
    SceneObject& enemyArea = Area(root, "EnemySpawnArea", {0, 9, 0}, {2 * kLaneHalfWidth - 1, 1});
    SceneObject& minionArea = Area(root, "MinionSpawnArea", {0, 1, 0}, {2 * kLaneHalfWidth - 1, 1});
    // The strip where the sides meet. The passive abilities' nearby counts take in every
    // collider that enters their circles, this one too, so it stays as the seeded battles
    // were recorded with it.
    Area(root, "Frontline", {0, 3, 0}, {2 * kLaneHalfWidth, 0.5f});
    // The battlefield's area, the lane with its walls: a unit outside it goes back to its side's
    // spawn. On the layer nothing meets, it is only measured.
    SceneObject& field =
        Area(root, "Battlefield", {0, 4.25f, 0}, {2 * kLaneHalfWidth + 0.8f, 13.9f});
    field.layer = engine::PhysicsLayers::NameToLayer("range");
    positions.enemySpawnArea = enemyArea.GetComponent<engine::BoxCollider>();
    positions.minionSpawnArea = minionArea.GetComponent<engine::BoxCollider>();
    positions.frontline = field.GetComponent<engine::BoxCollider>();
    constexpr float kWallX = kLaneHalfWidth + 0.2f;
    SceneObject& walls = root.CreateChild("Walls");
    for (const auto& [name, layer, position, size] :
         {std::tuple{"Left", "wall", engine::Vec3{-kWallX, 4.5f, 0}, Vec2{0.4f, 30}},
          std::tuple{"Right", "wall", engine::Vec3{kWallX, 4.5f, 0}, Vec2{0.4f, 30}},
          std::tuple{"Top", "wall", engine::Vec3{0, 11, 0}, Vec2{9, 0.4f}},
          std::tuple{"Bottom", "wall", engine::Vec3{0, -2.5f, 0}, Vec2{9, 0.4f}},
          std::tuple{"EnemyFloor", "enemy floor", engine::Vec3{0, -0.1f, 0}, Vec2{9, 0.4f}},
          std::tuple{"MinionCeiling", "minion ceiling", engine::Vec3{0, kMinionCeiling, 0},
                     Vec2{9, 0.2f}},
          // Under the necromancer: pushing enemies cannot shove it off its place.
          std::tuple{"NecromancerStand", "wall", engine::Vec3{0, -0.6f, 0}, Vec2{1.2f, 0.5f}},
          // Beside it, below the enemy floor's top so only the necromancer meets them: a crowd
          // cannot shove it aside either, out of homing distance or under the floor.
          std::tuple{"NecromancerStandLeft", "wall", engine::Vec3{-0.55f, -0.15f, 0},
                     Vec2{0.2f, 0.4f}},
          std::tuple{"NecromancerStandRight", "wall", engine::Vec3{0.55f, -0.15f, 0},
                     Vec2{0.2f, 0.4f}}}) {
        SceneObject& wall = Area(walls, name, position, size);
        wall.layer = engine::PhysicsLayers::NameToLayer(layer);
        wall.GetComponent<engine::BoxCollider>()->isTrigger = false;
    }
    // Above the line an enemy walks on down even with a target in its reach, so the side it
    // shoots at can answer: the minions cannot pass the ceiling to reach it up there.
    walls.CreateChild("EnemyStandLine").AddComponent<battle::EnemyStandLine>().height =
        kEnemyStandLine;

    auto& enemies = root.AddComponent<battle::EnemySpawnController>();
    enemies._templateProvider =
        &Resources::Load<combat_v2::EnemyTemplatesAsset>("battle/EnemyTemplates");
    enemies.spawnArea = positions.enemySpawnArea;
    enemies.container = positions.enemyContainer;
    auto& minions = root.AddComponent<battle::MinionSpawnController>();
    minions._templateProvider =
        &Resources::Load<combat_v2::MinionTemplatesAsset>("battle/MinionTemplates");
    minions.spawnArea = positions.minionSpawnArea;
    minions.container = positions.minionContainer;
    engine::Prefabs::Instantiate("battle/Necromancer", scene).transform().SetPosition({0, 0, 0});
}

// What the field's helpers read of it: the camera's view as an area, the enemies inside their
// spawn area, and the places minions are made, fall and come back.
void AddFieldMarkers(SceneObject& root) {
    SceneObject& view = root.CreateChild("CameraView");
    view.AddComponent<engine::BoxCollider>().isTrigger = true;
    // The whole field, from below the starting view's bottom to above the enemies' spawn (the
    // view shows part of the lane): the passive abilities' nearby counts take in this trigger
    // too, so its area stays as the seeded battles were recorded with it.
    auto& area = view.AddComponent<battle::CameraSizeCollider>();
    constexpr float kViewWidth = 2 * kCameraHalfWidth, kViewHeight = 2 * BattleScenery::kCameraSize;
    constexpr float kViewBottom = BattleScenery::kCameraStartY - BattleScenery::kCameraSize;
    area.min = {0.5f - kFieldHalfWidth / kViewWidth, (kFieldBottom - kViewBottom) / kViewHeight};
    area.max = {0.5f + kFieldHalfWidth / kViewWidth, (kFieldTop - kViewBottom) / kViewHeight};
    if (SceneObject* enemyArea = root.Find("EnemySpawnArea"))
        enemyArea->AddComponent<battle::SpawnAreaDetails>();
    auto& spawns = root.AddComponent<battle::SpawnManager>();
    if (SceneObject* minionArea = root.Find("MinionSpawnArea")) {
        spawns.SpawnArea = minionArea->GetComponent<engine::BoxCollider>();
        spawns.RespawnPoint = minionArea;
    }
    spawns.DeathPoint = &root.CreateChild("DeathPoint");
    spawns.SpawnParent = root.Find("Minions");
}

// The second generation's cards and auto battle over the same bar, button and field. The cards'
// controller sits on an object of its own, which it takes away with the bar when the team is
// empty; its spawner makes one unit per summon.
void AddSecondGenerationSummoning(SceneObject& root, SceneObject& controllers, SceneObject& bar,
                                  SceneObject& cards, battle::TouchArea& touch,
                                  SceneObject& autoButton, SceneObject& autoOn, SceneObject& maxY) {
    const auto* first = root.GetComponent<battle::MinionSpawnController>();
    auto& spawner = root.AddComponent<combat_v2::MinionSpawner>();
    spawner._templateProvider = first->_templateProvider;
    spawner.spawnArea = first->spawnArea;
    spawner.container = first->container;
    auto& autoBattle = autoButton.AddComponent<combat_v2::AutoBattleControllerV2>();
    autoBattle.activeObj = &autoOn;
    autoBattle.maxYRef = &maxY;
    auto& mana = controllers.CreateChild("SummonCards").AddComponent<combat_v2::ManaControllerV2>();
    mana.container = &cards;
    mana.viewTemplate.prefab = CampaignBattleScene::kCardPrefabV2;
    mana.manaUI = &bar;
    mana.touchArea = &touch;
    mana.spawner = &spawner;
    autoBattle.manaController = &mana;
}

}  // namespace

void CampaignBattleScene::Register() {
    engine::Prefabs::Register(kCardPrefab, BuildCard<battle::ManaSpenderView>);
    engine::Prefabs::Register(kCardPrefabV2, BuildCard<combat_v2::ManaSpenderViewV2>);
    engine::Prefabs::Register(kRewardLinePrefab, BuildRewardLine);
    engine::Prefabs::Register(kWaveMarkerPrefab, BuildWaveMarker);
    engine::Prefabs::Register(kBlueLootPrefab, [](SceneObject& o) { BuildLoot(o, 0); });
    engine::Prefabs::Register(kGoldLootPrefab, [](SceneObject& o) { BuildLoot(o, 1); });
    BattleHud::Register();
    BattleScenery::Register();
    engine::Scenes::Register(kCampaignBattleScene, "CampaignBattle", Build);
    engine::DebugConsole::Register(
        "battle",
        "battle <scenario> [team]: fight the waves of assets/battle/scenarios/<scenario>.json "
        "(with its own team when \"team\" follows); "
        "battle stage <index>: fight the current kingdom's campaign stage (an empty team "
        "borrows ForestEdge's)",
        StartCommand);
}

std::string CampaignBattleScene::StartCommand(const std::vector<std::string>& args) {
    if (args.empty()) return "usage: battle <scenario> | battle stage <index>";
    if (args[0] == "stage") return StartStage(args);
    try {
        const battle::StageScenario scenario =
            battle::StageScenario::Load(battle::StageScenario::Resolve(args[0]));
        battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
        if (!context) return "no battle context";
        context->ReloadWaves(scenario.Waves());
        battle::BattleManager::ReloadMinions();
        // "team" plays the scenario's own team, to try minions the player has no card of.
        const bool ownTeam = args.size() > 1 && args[1] == "team";
        if ((ownTeam || context->Minions().empty()) && context->minions)
            context->minions->data = scenario.Team();
        SceneTransitioner::LoadScene(kCampaignBattleScene, false);
        return fmt::format("battle: {} ({} waves)", scenario.name, scenario.waves.size());
    } catch (const std::exception& e) {
        return fmt::format("battle: {}", e.what());
    }
}

std::string CampaignBattleScene::StartStage(const std::vector<std::string>& args) {
    int index = -1;
    if (args.size() != 2 || !ParseIndex(args[1], index)) return "usage: battle stage <index>";
    try {
        const size_t built = CampaignManager::Kingdom().stages.size();
        if (static_cast<size_t>(index) >= built)
            return fmt::format("battle: no campaign stage {} (the kingdom has {} built)", index,
                               built);
        battle::BattleManager::EnterCampaign(index);
        battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
        if (context->Minions().empty() && context->minions)
            context->minions->data =
                battle::StageScenario::Load(battle::StageScenario::Resolve("ForestEdge")).Team();
        return fmt::format("battle: campaign stage {} ({} waves)", index, context->Waves().size());
    } catch (const std::exception& e) {
        return fmt::format("battle: {}", e.what());
    }
}

SceneObject& CampaignBattleScene::Panel(SceneObject& canvas, const std::string& title,
                                        const std::string& body) {
    return PanelOn(canvas, title, body);
}

void CampaignBattleScene::AddDefeatParts(SceneObject& window, battle::DefeatView& defeat) {
    AddDefeatPartsTo(window, defeat);
}

void CampaignBattleScene::Build(engine::Scene& scene) {
    BuildBattlefield(scene, battle::BattleManager::Context(), [](Battlefield& field) {
        // First, so the end panels draw over the toasts.
        CollectedLootFeed::Build(*field.canvas, kTopBarHeight);
        SceneObject& victoryWindow = PanelOn(*field.canvas, "Victory", "The waves are beaten.");
        SceneObject& victoryRoot = *victoryWindow.parent();
        SceneObject& defeatWindow = PanelOn(*field.canvas, "Defeat", "");
        SceneObject& defeatRoot = *defeatWindow.parent();

        SceneObject& controllers = *field.controllers;
        auto& victory = controllers.AddComponent<battle::VictoryView>();
        victory.view = &victoryRoot;
        DialogLayout::AddButton(victoryWindow, "Menu", "Menu", 0)
            .onClick.Add(&victory, &battle::VictoryView::Menu);
        AddVictoryParts(victoryWindow, victory);
        AddUnopenedLoot(victoryWindow);
        auto& defeat = controllers.AddComponent<battle::DefeatView>();
        defeat.view = &defeatRoot;
        DialogLayout::AddButton(defeatWindow, "Menu", "Menu", 0)
            .onClick.Add(&defeat, &battle::DefeatView::Menu);
        DialogLayout::AddButton(defeatWindow, "TryAgain", "Try again", 1)
            .onClick.Add(&defeat, &battle::DefeatView::TryAgain);
        defeat.waveProgress = field.progress;
        AddDefeatPartsTo(defeatWindow, defeat);

        auto& waves = controllers.AddComponent<battle::WaveController>();
        waves.reinforcementsConfig =
            &engine::Resources::Load<ReinforcementsConfiguration>("battle/Reinforcements");
        waves.popupText = field.banner;
        waves.progressView = field.progress;
        waves.victoryView = &victory;
        waves.spawner = field.spawner;
    });
}

void CampaignBattleScene::BuildBattlefield(engine::Scene& scene, engine::ConfigAsset* context,
                                           const std::function<void(Battlefield&)>& finish) {
    using engine::Resources;
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.tag = "MainCamera";
    cameraObject.transform().SetLocalPosition({0, BattleScenery::kCameraStartY, 0});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.backgroundColor = kField;
    // Part of the lane: the enemies walk in from above the view, and the camera follows the
    // minions' front up (the scenery's follow).
    camera.orthographicSize = BattleScenery::kCameraSize;
    // The necromancer holds its place below the limit, so the camera stays on the lane's start;
    // zoom, shake and restart go through the manager.
    SceneObject& limit = scene.CreateObject("CameraLimit");
    limit.transform().SetLocalPosition({0, kCameraLimit, 0});
    cameraObject.SetActive(false);  // the manager takes its camera when it is created
    auto& cameras = cameraObject.AddComponent<CameraManager>();
    cameras.MainCamera = &camera;
    cameras.LimitCamera = &limit;
    cameras.OffsetCamera = BattleScenery::kCameraStartY - kCameraLimit;
    cameraObject.SetActive(true);
    // The wallet of this scene: it loads the player's balances from the save store, where the
    // home screen's wallet left them, so the blood respawn and loot pay into the same purse.
    scene.CreateObject("IdleManager").AddComponent<IdleManager>();

    // The provider publishes its context when it is created, before anything reads it.
    SceneObject& root = scene.CreateObject("Battle");
    root.SetActive(false);
    root.AddComponent<combat_v2::CombatContextProvider>().contextReferece = context;
    auto& respawn = root.AddComponent<combat_v2::RespawnController>();
    respawn.configReference = &Resources::Load<combat_v2::RespawnConfigReference>("battle/Respawn");
    BuildWorld(scene, root);
    AddLoot(root);
    AddShield(scene);
    AddBoostGlows(scene);
    AddFieldMarkers(root);
    auto* enemySpawner = root.GetComponent<battle::EnemySpawnController>();
    auto* minionSpawner = root.GetComponent<battle::MinionSpawnController>();

    SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("Canvas"), 0);
    *battle::BattleEnemyController::ScreenCanvasBase = [] { return WaveCanvas::Base(); };

    // The field takes touches between the top bar and the card bar.
    SceneObject& field = canvas.CreateChild("TouchArea");
    auto& fieldRect = engine::ui::RectOf(field);
    fieldRect.Stretch();
    // Only over the lane: a minion summoned by touch lands between its walls.
    const float beside = 270 * (1 - kLaneHalfWidth / kCameraHalfWidth);
    fieldRect.SetOffsetMin({beside, kCardBarHeight});
    fieldRect.SetOffsetMax({-beside, -kTopBarHeight});
    AddImage(field, Color::Clear(), true);
    auto& touch = field.AddComponent<battle::TouchArea>();
    // Loot taps: over the field, under the bars and every panel built after it.
    SceneObject& lootLayer = canvas.CreateChild("LootTaps");
    engine::ui::RectOf(lootLayer).Stretch();
    *battle::BattleLootController::ScreenLayer = &lootLayer;

    // The wave bar with its boss and reinforcement bars.
    SceneObject& top = LayoutHelpers::Child(canvas, "WaveBar", {0.5f, 1}, {0, -kTopBarHeight / 2},
                                            {540, kTopBarHeight});
    AddImage(top, kBar);
    top.SetActive(false);
    auto& progress = top.AddComponent<battle::WaveProgressView>();
    progress.campaign = true;
    progress.tmp =
        &AddLabel(LayoutHelpers::Child(top, "Title", {0.5f, 1}, {0, -18}, {400, 30}), "", 22);
    progress.slider = &AddBar(top, "Health", {0, -46}, {400, 14}, kWaveFill);
    progress.boss = &AddBar(top, "Boss", {0, -70}, {400, 10}, kBossFill);
    progress.reinforcements = &AddBar(top, "Reinforcements", {0, -58}, {400, 14}, kTimerFill);
    top.SetActive(true);

    SceneObject& bannerRoot = canvas.CreateChild("Banner");
    engine::ui::RectOf(bannerRoot).Stretch();
    bannerRoot.SetActive(false);
    SceneObject& bannerText =
        LayoutHelpers::Child(bannerRoot, "Text", {0.5f, 0.5f}, {0, 120}, {500, 200});
    auto& bannerLabel = AddLabel(bannerText, "", 34);
    bannerText.AddComponent<HideAfterDelay>().delay = 1.5f;
    auto& banner = bannerRoot.AddComponent<battle::WavePupupTextView>();
    banner.TextTMP = &bannerLabel;
    bannerRoot.SetActive(true);

    // The card bar and the auto-battle switch above its right end.
    SceneObject& bar = LayoutHelpers::Child(canvas, "CardBar", {0.5f, 0}, {0, kCardBarHeight / 2},
                                            {540, kCardBarHeight});
    AddImage(bar, kBar);
    SceneObject& cards = LayoutHelpers::Child(bar, "Cards", {0.5f, 0.5f}, {0, 0}, {520, 130});
    auto& row = cards.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.spacing = 8;
    row.childAlignment = engine::ui::ChildAlignment::Center;
    row.childForceExpandWidth = row.childForceExpandHeight = false;

    SceneObject& autoButton =
        LayoutHelpers::Child(canvas, "AutoBattle", {1, 0}, {-70, kCardBarHeight + 34}, {120, 52});
    AddImage(autoButton, kCard, true);
    SceneObject& autoOn = LayoutHelpers::Child(autoButton, "On", {0.5f, 0.5f}, {0, 0}, {120, 52});
    AddImage(autoOn, Color::FromBytes(90, 170, 90));
    AddLabel(LayoutHelpers::Child(autoButton, "Caption", {0.5f, 0.5f}, {0, 0}, {120, 52}), "AUTO",
             22);
    autoButton.AddComponent<engine::ui::Button>();
    SceneObject& maxY = root.CreateChild("MaxSummonHeight");
    maxY.transform().SetLocalPosition({0, kMinionCeiling - 1.2f, 0});

    BattleHud::Build(canvas, kTopBarHeight);
    BuildRespawnPopup(canvas, respawn);
    BattleScenery::Build(scene, context, cameraObject, root, canvas);

    auto& controllers = scene.CreateObject("Controllers");
    controllers.SetActive(false);
    Battlefield parts{&canvas, &controllers, enemySpawner, &progress, &banner, false};
    finish(parts);

    if (parts.secondGenerationSummoning) {
        AddSecondGenerationSummoning(root, controllers, bar, cards, touch, autoButton, autoOn,
                                     maxY);
    } else {
        auto& autoBattle = autoButton.AddComponent<battle::AutoBattleController>();
        autoBattle.activeObj = &autoOn;
        autoBattle.maxYRef = &maxY;
        auto& mana = controllers.AddComponent<battle::ManaController>();
        mana.container = &cards;
        mana.viewTemplate.prefab = kCardPrefab;
        mana.verticalLayout = &bar;
        mana.touchArea = &touch;
        mana.spawner = minionSpawner;
        autoBattle.manaController = &mana;
    }

    // The season the cover waits for is read by the main scene; a new player's first battles
    // come before it, so the battle reads it itself when no one has yet.
    if (!ThemeManager::Instance()) {
        SceneObject& theme = scene.CreateObject("ThemeManager");
        theme.AddComponent<ThemeManager>();
        engine::Scenes::KeepAcrossLoads(theme);
    }
    // Last, over the whole field: the cover stays up until the season is known.
    SceneObject& cover = canvas.CreateChild("ThemeCover");
    engine::ui::RectOf(cover).Stretch();
    auto& coverImage = cover.AddComponent<engine::ui::Image>();
    coverImage.color = Color::FromBytes(18, 12, 28);
    // A cover, not a wall: a tap while it shows still reaches the field.
    coverImage.raycastTarget = false;
    cover.AddComponent<battle::SplashView>();

    root.SetActive(true);
    controllers.SetActive(true);
}

}  // namespace dusk
