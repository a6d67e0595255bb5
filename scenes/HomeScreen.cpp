#include "scenes/HomeScreen.h"

#include <array>
#include <memory>
#include <string>

#include "battle/views/ThemeController.h"
#include "campaign/EndlessManager.h"
#include "campaign/EndlessPopupView.h"
#include "campaign/bloodrite/BloodRiteControllerK1.h"
#include "campaign/bloodrite/BloodRiteControllerK2.h"
#include "campaign/kingdoms/CampaignNotificationView.h"
#include "campaign/tombs/TombsButton.h"
#include "campaign/tombs/TombsController.h"
#include "campaign/tombs/TombsDailyTokens.h"
#include "campaign/tombs/TombsNotificationView.h"
#include "campaign/tombs/TombsReEnter.h"
#include "core/components/FollowAxes.h"
#include "core/components/RandomObjectSpawner.h"
#include "core/components/RotateAround.h"
#include "core/components/SpriteLookScript.h"
#include "core/components/ToggleScaleAnimation.h"
#include "core/patch/PatchController.h"
#include "core/text/Label_i2L.h"
#include "core/types/CurrencyType.h"
#include "economy/ForceSave.h"
#include "economy/IdleManager.h"
#include "economy/LevelManager.h"
#include "economy/views/IncomeView.h"
#include "economy/views/MainView.h"
#include "economy/views/NodePopupView.h"
#include "economy/views/ReliquaryMenuButtonController.h"
#include "economy/views/TweenExplosionController.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/fx/Camera.h"
#include "engine/fx/Material.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PageSwiper.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/ChestPopupView.h"
#include "inventory/GiftView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryView.h"
#include "inventory/ItemDatabaseObject.h"
#include "inventory/summon/GachaManager.h"
#include "inventory/views/ReliquaryView.h"
#include "platform/localization/Localization.h"
#include "scenes/AbilityPreviewScreen.h"
#include "scenes/ArmoryFigure.h"
#include "scenes/ArmoryScreen.h"
#include "scenes/BattlePassScreens.h"
#include "scenes/BloodRiteScreen.h"
#include "scenes/CampaignMapScreen.h"
#include "scenes/ChestGiftScreens.h"
#include "scenes/CollectedLootFeed.h"
#include "scenes/ConversionScreen.h"
#include "scenes/EndlessScreens.h"
#include "scenes/EventScreens.h"
#include "scenes/FounderScreens.h"
#include "scenes/GrimoireScreen.h"
#include "scenes/IncomeBoostScreens.h"
#include "scenes/InventoryScreens.h"
#include "scenes/KingdomSelectionScreen.h"
#include "scenes/LimitedOfferScreens.h"
#include "scenes/LoginScreens.h"
#include "scenes/MailboxScreens.h"
#include "scenes/QuestScreens.h"
#include "scenes/ResearchPage.h"
#include "scenes/RewardTiles.h"
#include "scenes/SettingsScreen.h"
#include "scenes/ShopScreens.h"
#include "scenes/SpecialOffersScreens.h"
#include "scenes/TombsScreen.h"
#include "scenes/TutorialScenes.h"
#include "shop/PiggyBankManager.h"
#include "shop/PiggyBankMenuController.h"
#include "shop/RemoveAdsView.h"
#include "shop/ShopView.h"
#include "ui/AutoColor.h"
#include "ui/CanvasController.h"
#include "ui/CanvasDisabledEvent.h"
#include "ui/ConfirmationPrefab.h"
#include "ui/CurrencyGainLabel.h"
#include "ui/DebugManager.h"
#include "ui/DialogLayout.h"
#include "ui/FloatingUI.h"
#include "ui/GUIManager.h"
#include "ui/InfoButton.h"
#include "ui/LayoutHelpers.h"
#include "ui/MenuButtonV2.h"
#include "ui/MenuView.h"
#include "ui/NavigationMenu.h"
#include "ui/PageHelper.h"
#include "ui/ParallaxScrollingUIElement.h"
#include "ui/ParticleManager.h"
#include "ui/PassengerManager.h"
#include "ui/Popup.h"
#include "ui/StyleGuide.h"
#include "ui/ToggleCanvas.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::TextAlign;
using engine::Vec2;
using engine::ui::RectTransform;
using Page = PageHelper::Page;
using PageAction = PageHelper::PageAction;

constexpr float kScreenWidth = 540;
constexpr float kTopBarHeight = 96;
constexpr float kMenuHeight = 116;
constexpr int kPopupSortingOrder = 500;
constexpr const char* kStarterCard = "Zombie Card";  // the card the first battles are made for
constexpr int kSplashSortingOrder = 900;             // over the screen, under the question dialog

constexpr Color kNight = Color::FromBytes(24, 16, 36);
constexpr Color kBar = Color::FromBytes(34, 22, 52);
constexpr Color kPanel = Color::FromBytes(52, 34, 78);
constexpr Color kPanelLight = Color::FromBytes(84, 56, 124);
constexpr Color kMuted = Color::FromBytes(141, 127, 176);

engine::ui::Image& AddImage(SceneObject& o, const std::string& sprite, Color color) {
    return LayoutHelpers::AddImage(o, sprite, color);
}

engine::ui::Label& AddLabel(SceneObject& o, const std::string& text, float size, TextAlign align,
                            Color color = Color::White()) {
    engine::ui::Label& label = DialogLayout::AddLabel(o, text, size);
    label.alignment = align;
    label.color = color;
    label.wordWrap = false;
    return label;
}

// A label showing the term "sheet/key".
engine::ui::Label& AddTerm(SceneObject& o, const std::string& sheet, const std::string& key,
                           float size, TextAlign align, Color color = Color::White()) {
    engine::ui::Label& label = AddLabel(o, "", size, align, color);
    auto& i2l = o.AddComponent<Label_i2L>();
    i2l.label = &label;
    i2l.sheet = sheet;
    i2l.key = key;
    return label;
}

engine::ui::Button& AddButton(SceneObject& o, Color color) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.color = color;
    return o.AddComponent<engine::ui::Button>();
}

// A bar across the whole width at the bottom (edge 0) or the top (edge 1) of the screen.
SceneObject& AddBar(SceneObject& canvas, const std::string& name, float edge, float height) {
    SceneObject& bar = canvas.CreateChild(name);
    RectTransform& rt = engine::ui::RectOf(bar);
    rt.anchorMin = {0, edge};
    rt.anchorMax = {1, edge};
    rt.pivot = {0.5f, edge};
    rt.sizeDelta = {0, height};
    rt.SetAnchoredPosition({0, 0});
    AddImage(bar, "", kBar);
    return bar;
}

// --- top bar -----------------------------------------------------------------------------

struct Counter {
    SceneObject* icon = nullptr;
    engine::ui::Label* value = nullptr;
    CurrencyGainLabel* gain = nullptr;
};

Counter AddCounter(SceneObject& bar, const std::string& name, CurrencyType type, float x) {
    SceneObject& panel = LayoutHelpers::Child(bar, name, {0.5f, 1}, {x, -40}, {164, 52});
    AddImage(panel, "", kPanel);
    // While currency flies to it the counter is drawn over the popups it came from.
    panel.AddComponent<engine::ui::Canvas>().sortingOrder = kPopupSortingOrder + 1;
    Counter c;
    SceneObject& icon = LayoutHelpers::Child(panel, "Icon", {0, 0.5f}, {26, 0}, {56, 56});
    AddImage(icon, StyleGuide::CurrencySprite(type), StyleGuide::CurrencyColor(type));
    icon.AddComponent<AutoColor>().Type = type;
    icon.AddComponent<CanvasController>();
    c.icon = &icon;
    SceneObject& value = LayoutHelpers::Child(panel, "Value", {0, 0.5f}, {104, 0}, {104, 44});
    c.value = &AddLabel(value, "0", 26, TextAlign::Right);
    SceneObject& gain = LayoutHelpers::Child(panel, "Gain", {0, 0}, {104, -16}, {104, 26});
    AddLabel(gain, "", 20, TextAlign::Right, StyleGuide::CurrencyColor(type));
    c.gain = &gain.AddComponent<CurrencyGainLabel>();
    return c;
}

void BuildTopBar(SceneObject& canvas, GUIManager& gui, MainView& main) {
    SceneObject& bar = AddBar(canvas, "TopBar", 1, kTopBarHeight);
    SceneObject& edge = LayoutHelpers::Child(bar, "Edge", {0.5f, 0}, {0, 1}, {kScreenWidth, 3});
    AddImage(edge, "", Color::FromBytes(162, 123, 255, 140));

    const Counter nether = AddCounter(bar, "Nether", CurrencyType::Nether, -178);
    const Counter blood = AddCounter(bar, "Blood", CurrencyType::Blood, 0);
    const Counter souls = AddCounter(bar, "Souls", CurrencyType::Souls, 178);
    main.SoftCurrencyTMP = nether.value;
    main.PremiumCurrencyTMP = blood.value;
    main.AscensionCurrencyTMP = souls.value;
    gui.NetherCurrency = nether.icon;
    gui.NetherCurrencyGain = nether.gain;
    gui.BloodCurrency = blood.icon;
    gui.BloodCurrencyGain = blood.gain;
    gui.SoulsCurrencyTop = souls.icon;
    gui.SoulsCurrencyGain = souls.gain;

    // Event currencies and pages fly to the bar's right edge; they have no counter of their own.
    SceneObject& events = LayoutHelpers::Child(bar, "EventCurrencies", {1, 0}, {-24, 12}, {8, 8});
    gui.PumpkinsCurrency = &LayoutHelpers::Child(events, "Pumpkins", {0.5f, 0.5f}, {0, 0}, {8, 8});
    gui.CookiesCurrency = &LayoutHelpers::Child(events, "Cookies", {0.5f, 0.5f}, {0, 0}, {8, 8});
}

// --- pages -------------------------------------------------------------------------------

SceneObject& AddPage(SceneObject& content, const std::string& name, MenuView& menu,
                     const std::string& titleKey) {
    SceneObject& page = content.CreateChild(name);
    engine::ui::RectOf(page);
    page.AddComponent<engine::ui::Canvas>();
    menu.MenuCanvases.emplace_back(page.GetComponent<engine::ui::Canvas>());
    // The sky (its moon) is the campaign's: every other page covers it.
    if (name != "CampaignPage") {
        auto& night = page.AddComponent<engine::ui::Image>();
        night.color = kNight;
        night.raycastTarget = false;
    }
    if (!titleKey.empty()) {
        SceneObject& title = LayoutHelpers::Child(page, "Title", {0.5f, 1}, {0, -44}, {480, 56});
        AddTerm(title, "Menu", titleKey, 36, TextAlign::Center);
    }
    return page;
}

// A picture that marks a page (a minion, the necromancer, a vampire) and shows only there.
SceneObject& AddDecoration(SceneObject& page, const std::string& name, const std::string& sprite,
                           Vec2 position, float size) {
    SceneObject& o = LayoutHelpers::Child(page, name, {0.5f, 0.5f}, position, {size, size});
    AddImage(o, sprite, Color{1, 1, 1, 0.9f});
    return o;
}

// The season's looks: the sky's moon takes the season's material, and a corner sign per season
// shows only in its own.
void BuildSeasonLooks(engine::Scene& scene, SceneObject& canvas) {
    SceneObject& moon = scene.CreateObject("SkyMoon");
    // Right of the campaign page's difficulty list, which opens downwards over the middle.
    moon.transform().SetLocalPosition({1.95f, 1.3f, 5});
    auto& sprite = moon.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "SkyMoon";
    sprite.sortingOrder = -100;
    auto& looks = moon.AddComponent<ThemeController>();
    using engine::Resources;
    looks.Spring = &Resources::Load<engine::Material>("Themes/Home/Spring");
    looks.Summer = &Resources::Load<engine::Material>("Themes/Home/Summer");
    looks.Autumn = &Resources::Load<engine::Material>("Themes/Home/Autumn");
    engine::Material& winter = Resources::Load<engine::Material>("Themes/Home/Winter");
    looks.Winter1 = looks.Winter2 = looks.Winter3 = &winter;
    // The moon's halo keeps to the moon a step behind it, whatever moves it.
    SceneObject& halo = scene.CreateObject("SkyMoonHalo");
    halo.transform().SetLocalPosition({0, 0, 5.5f});
    auto& glow = halo.AddComponent<engine::SpriteRenderer>();
    glow.sprite = "NightGlow";
    glow.color = Color{1, 1, 1, 0.15f};
    glow.sortingOrder = -101;
    halo.transform().SetLocalScale({1.3f, 1.3f, 1});
    auto& follow = halo.AddComponent<FollowAxes>();
    follow.Target = &moon;
    follow.zAxis = false;
    // It turns slowly on real time, a shimmer that goes on while the game stands still.
    auto& turn = halo.AddComponent<RotateAround>();
    turn.Speed = turn.initSpeed = 6;

    SceneObject& signs =
        LayoutHelpers::Child(canvas, "SeasonSigns", {0, 1}, {44, -kTopBarHeight - 44}, {48, 48});
    constexpr std::pair<SeasonType, const char*> kSigns[] = {
        {SeasonType::Spring, "Season_Spring"},   {SeasonType::Summer, "Season_Summer"},
        {SeasonType::Autumn, "Season_Autumn"},   {SeasonType::Winter1, "Season_Winter1"},
        {SeasonType::Winter2, "Season_Winter2"}, {SeasonType::Winter3, "Season_Winter3"}};
    for (const auto& [season, name] : kSigns) {
        SceneObject& sign = LayoutHelpers::Child(signs, name, {0.5f, 0.5f}, {0, 0}, {48, 48});
        AddImage(sign, name, Color{1, 1, 1, 0.85f}).raycastTarget = false;
        sign.AddComponent<ThemeAsset>().Theme = season;
    }
}

// Something crosses the night sky once each time the screen opens: a bat, a skull or a ghost,
// facing and tilting the way it flies.
constexpr std::array<const char*, 3> kSkyTravellers{"Home/SkyBat", "Home/SkySkull",
                                                    "Home/SkyGhost"};

void RegisterSkyTravellers() {
    constexpr std::array<const char*, 3> kSprites{"Bat", "FlyingSkull", "Ghost"};
    for (size_t i = 0; i < kSkyTravellers.size(); ++i) {
        if (engine::Prefabs::Exists(kSkyTravellers[i])) continue;
        engine::Prefabs::Register(kSkyTravellers[i], [sprite = kSprites[i]](SceneObject& root) {
            auto& journey = root.AddComponent<PassengerManager>();
            journey.ExitPos = {3.4f, 1.6f, 5};
            journey.SpeedX = 0.7f;
            SceneObject& body = root.CreateChild("Body");
            body.transform().SetLocalScale({0.45f, 0.45f, 1});
            auto& look = body.AddComponent<engine::SpriteRenderer>();
            look.sprite = sprite;
            look.color = Color{0.75f, 0.7f, 0.9f, 0.8f};
            look.sortingOrder = -99;
            body.AddComponent<SpriteLookScript>();
        });
    }
}

void BuildSkyTravellers(engine::Scene& scene) {
    RegisterSkyTravellers();
    SceneObject& spot = scene.CreateObject("SkyTravellers");
    // Off the left edge, through the open sky under the page's buttons.
    spot.transform().SetLocalPosition({-3.4f, 0.9f, 5});
    // Wired while inactive: the spawner draws when it is created.
    spot.SetActive(false);
    auto& spawner = spot.AddComponent<RandomObjectSpawner>();
    spawner.objectsToSpawn.assign(kSkyTravellers.begin(), kSkyTravellers.end());
    spot.SetActive(true);
}

// Registers the shop with the GUI manager, which opens it for anyone (GUIManager::ShowShop).
dusk::ShopView& BuildShopPage(SceneObject& content, MenuView& menu, GUIManager& gui,
                              PageHelper& pages) {
    SceneObject& page = AddPage(content, "ShopPage", menu, "Shop");
    auto& shop = page.AddComponent<dusk::ShopView>();
    gui.ShopView = &shop;
    menu.VampireAnimation = &AddDecoration(page, "Vampire", "Drinker", {0, 220}, 150);
    ShopScreens::BuildPage(page, shop, pages);
    return shop;
}

void BuildGachaPage(SceneObject& content, MenuView& menu) {
    SceneObject& page = AddPage(content, "GachaPage", menu, "Gacha");
    SceneObject& minions = LayoutHelpers::Child(page, "Minions", {0.5f, 0.5f}, {0, 20}, {480, 200});
    AddDecoration(minions, "Zombie", "Zombie", {-150, 0}, 120);
    AddDecoration(minions, "Skeleton", "Skeleton", {0, 30}, 140);
    AddDecoration(minions, "Ghost", "Ghost", {150, 0}, 120);
    menu.MinionAnimations = &minions;
}

// The entries the tutorial introduces: shown at once to players of an older tutorial, else once
// the reveal steps have unlocked them.
constexpr int32_t kEntriesTutorialVersion = TutorialScenes::kEntriesTutorialVersion;

// A small "i" in a corner of `parent` that explains a feature in the question dialog.
void AddInfoButton(SceneObject& parent, Vec2 corner, Vec2 offset, const char* titleKey,
                   const char* messageKey) {
    SceneObject& o = LayoutHelpers::Child(parent, "Info", corner, offset, {44, 44});
    engine::ui::RectOf(o).pivot = corner;
    engine::ui::RectOf(o).SetAnchoredPosition(offset);
    o.SetActive(false);
    auto& image = o.AddComponent<engine::ui::Image>();
    image.SetSprite("Info");
    image.preserveAspect = true;
    o.AddComponent<engine::ui::Button>();
    auto& info = o.AddComponent<InfoButton>();
    info.TitleKey = titleKey;
    info.MessageKey = messageKey;
    o.SetActive(true);
}

// Returns the reliquary's entry button.
engine::ui::Button& BuildCampaignPage(SceneObject& content, MenuView& menu, GUIManager& gui) {
    SceneObject& page = AddPage(content, "CampaignPage", menu, "");
    LoginScreens::BuildAccountRow(page);
    // Each kingdom's map behind the pile; only the current kingdom's shows its stages.
    SceneObject& map = page.CreateChild("CampaignMapK1");
    engine::ui::RectOf(map).Stretch();
    // (The sky's moon stands above the map: a second one here sat behind the Quests button.)
    // Under the pile, between the stage columns, so no stage stands on a picture. The two lag
    // a little behind a swipe, as a farther layer would.
    SceneObject& scenery = map.CreateChild("Scenery");
    engine::ui::RectOf(scenery).Stretch();
    auto& parallax = scenery.AddComponent<ParallaxScrollingUIElement>();
    parallax.parentRect = &engine::ui::RectOf(content);
    parallax.childRect = &engine::ui::RectOf(scenery);
    parallax.initialParentPosition = {-kScreenWidth * HomeScreen::kCampaignPage, 0, 0};
    parallax.parallaxSpeed = -0.25f;
    parallax.minParallaxOffset = {-kScreenWidth / 4, 0};
    parallax.maxParallaxOffset = {kScreenWidth / 4, 0};
    SceneObject& yard =
        LayoutHelpers::Child(scenery, "Graveyard", {0.5f, 0}, {-60, 195}, {120, 100});
    AddImage(yard, "Graveyard", Color::FromBytes(88, 66, 124));
    SceneObject& crypt = LayoutHelpers::Child(scenery, "Crypt", {0.5f, 0}, {70, 195}, {100, 90});
    AddImage(crypt, "Crypt", Color::FromBytes(72, 54, 104));
    menu.CampaignMapViewK1 = &map;
    SceneObject& mapK2 = page.CreateChild("CampaignMapK2");
    engine::ui::RectOf(mapK2).Stretch();
    mapK2.SetActive(false);
    menu.CampaignMapViewK2 = &mapK2;
    // Each kingdom's blood rite track; the shop's purchase unlocks it.
    page.CreateChild("BloodRiteK1").AddComponent<BloodRiteControllerK1>();
    page.CreateChild("BloodRiteK2").AddComponent<BloodRiteControllerK2>();

    SceneObject& kingdom = LayoutHelpers::Child(page, "Kingdom", {0.5f, 1}, {0, -44}, {480, 56});
    // The current kingdom's title, which the kingdom selection keeps up to date.
    AddLabel(kingdom, "", 34, TextAlign::Center);

    // The income pile: one picture per size, over a base that is always there.
    SceneObject& pile = LayoutHelpers::Child(page, "IncomePile", {0.5f, 0.5f}, {0, 20}, {280, 280});
    // Wired while inactive, so the view's first refresh finds its pictures.
    pile.SetActive(false);
    auto& pileHit = pile.AddComponent<engine::ui::Image>();
    pileHit.color = Color::Clear();
    SceneObject& base = LayoutHelpers::Child(pile, "Altar", {0.5f, 0}, {0, 100}, {230, 130});
    AddImage(base, "PileAltar", Color::White());
    SceneObject& small = LayoutHelpers::Child(pile, "Small", {0.5f, 0.5f}, {0, 60}, {100, 100});
    AddImage(small, "IncomePileSmall", Color::White());
    SceneObject& medium = LayoutHelpers::Child(pile, "Medium", {0.5f, 0.5f}, {0, 72}, {140, 140});
    AddImage(medium, "IncomePileMedium", Color::White());
    SceneObject& large = LayoutHelpers::Child(pile, "Large", {0.5f, 0.5f}, {0, 82}, {170, 170});
    AddImage(large, "IncomePileLarge", Color::White());
    for (SceneObject* o : {&small, &medium, &large}) o->SetActive(false);
    auto& income = pile.AddComponent<IncomeView>();
    income.smallObj = &small;
    income.MediumObj = &medium;
    income.LargeObj = &large;
    SceneObject& hint = LayoutHelpers::Child(pile, "Hint", {0.5f, 0}, {0, 10}, {260, 30});
    AddTerm(hint, "Menu", "TapToCollect", 20, TextAlign::Center, kMuted);
    pile.SetActive(true);

    // The reliquary's entry, which also shows where flying Hearts land.
    SceneObject& reliquary =
        LayoutHelpers::Child(page, "ReliquaryButton", {1, 0}, {-70, 70}, {128, 120});
    engine::ui::Button& reliquaryButton = AddButton(reliquary, kPanel);
    SceneObject& lantern =
        LayoutHelpers::Child(reliquary, "Lantern", {0.5f, 0.5f}, {0, 14}, {72, 72});
    AddImage(lantern, "Reliquary", Color::FromBytes(255, 196, 110));
    SceneObject& caption =
        LayoutHelpers::Child(reliquary, "Caption", {0.5f, 0}, {0, 18}, {124, 28});
    AddTerm(caption, "Menu", "Reliquary", 20, TextAlign::Center);
    gui.HeartsCurrency = &lantern;
    // Entries the tutorial introduces stay hidden from newer players until it has.
    auto& reliquaryRule = page.AddComponent<ReliquaryMenuButtonController>();
    reliquaryRule.minimumTutorialVersion = kEntriesTutorialVersion;
    reliquaryRule.Button = &reliquary;

    // The piggy bank's entry opens its popup.
    SceneObject& piggy =
        LayoutHelpers::Child(page, "PiggyBankButton", {0, 0}, {70, 70}, {128, 120});
    AddButton(piggy, kPanel);
    SceneObject& pig = LayoutHelpers::Child(piggy, "Jar", {0.5f, 0.5f}, {0, 14}, {72, 72});
    AddImage(pig, "PiggyBank", Color::White());
    SceneObject& piggyCaption =
        LayoutHelpers::Child(piggy, "Caption", {0.5f, 0}, {0, 18}, {124, 28});
    AddTerm(piggyCaption, "Menu", "PiggyBank", 20, TextAlign::Center);
    auto& piggyRule = page.AddComponent<PiggyBankMenuController>();
    piggyRule.minimumTutorialVersion = kEntriesTutorialVersion;
    piggyRule.Button = &piggy;

    AddInfoButton(pile, {1, 1}, {-10, -10}, "Income", "IncomeInfo");

    SceneObject& removeAds = LayoutHelpers::Child(page, "RemoveAds", {0, 1}, {58, -110}, {92, 64});
    AddButton(removeAds, kPanel).onClick.AddLambda([] { GUIManager::ShowShop(); });
    SceneObject& noAds = LayoutHelpers::Child(removeAds, "Caption", {0.5f, 0.5f}, {0, 0}, {88, 60});
    // Two lines where the language's words are long ("Keine Werbung").
    AddTerm(noAds, "Menu", "RemoveAds", 18, TextAlign::Center).wordWrap = true;
    removeAds.AddComponent<RemoveAdsView>();
    gui.RemoveAds = &removeAds;
    return reliquaryButton;
}

// Sub-page tabs of the armory; each shows its own panel while on.
engine::ui::Toggle& AddSubTab(SceneObject& page, engine::ui::ToggleGroup& group,
                              const std::string& name, const std::string& key, float x,
                              SceneObject& panel) {
    SceneObject& tab = LayoutHelpers::Child(page, name, {0.5f, 1}, {x, -110}, {200, 52});
    auto& image = tab.AddComponent<engine::ui::Image>();
    image.color = kPanel;
    auto& toggle = tab.AddComponent<engine::ui::Toggle>();
    toggle.SetGroup(&group);
    SceneObject& caption = LayoutHelpers::Child(tab, "Caption", {0.5f, 0.5f}, {0, 0}, {196, 48});
    AddTerm(caption, "Menu", key, 22, TextAlign::Center);
    toggle.onValueChanged.AddLambda([p = engine::Ref<SceneObject>(&panel),
                                     i = engine::Ref<engine::ui::Image>(&image)](bool on) {
        if (p) p->SetActive(on);
        if (i) i->color = on ? kPanelLight : kPanel;
    });
    return toggle;
}

void BuildArmoryPage(SceneObject& content, MenuView& menu, PageHelper& pages) {
    SceneObject& page = AddPage(content, "ArmoryPage", menu, "Armory");
    auto& group = page.AddComponent<engine::ui::ToggleGroup>();

    SceneObject& minions =
        LayoutHelpers::Child(page, "MinionPanel", {0.5f, 0.5f}, {0, -40}, {480, 520});
    AddImage(minions, "", Color::FromBytes(40, 27, 60));
    SceneObject& upgrade =
        LayoutHelpers::Child(minions, "UpgradeInventory", {0.5f, 0}, {0, 60}, {300, 70});
    engine::ui::Button& upgradeButton = AddButton(upgrade, kPanelLight);
    SceneObject& upgradeCaption =
        LayoutHelpers::Child(upgrade, "Caption", {0.5f, 0.5f}, {0, 0}, {290, 60});
    AddTerm(upgradeCaption, "Menu", "UpgradeBag", 24, TextAlign::Center);
    AddDecoration(minions, "Bag", "Bag", {0, 60}, 150);

    SceneObject& necromancer =
        LayoutHelpers::Child(page, "NecromancerPanel", {0.5f, 0.5f}, {0, -40}, {480, 520});
    AddImage(necromancer, "", Color::FromBytes(40, 27, 60));
    menu.CharacterAnimation = &ArmoryFigure::BuildFigure(necromancer);
    ArmoryFigure::BuildWardrobeButton(necromancer);
    necromancer.SetActive(false);

    engine::ui::Toggle& minionTab =
        AddSubTab(page, group, "MinionTab", "ArmoryMinions", -104, minions);
    engine::ui::Toggle& necroTab =
        AddSubTab(page, group, "NecromancerTab", "ArmoryNecromancer", 104, necromancer);
    minionTab.SetIsOnWithoutNotify(true);
    minionTab.object().GetComponent<engine::ui::Image>()->color = kPanelLight;
    // The chosen tab stands a little larger than the other.
    for (engine::ui::Toggle* tab : {&minionTab, &necroTab})
        tab->object().AddComponent<ToggleScaleAnimation>().AnimationScale = {1.05f, 1.05f, 1};

    pages.toggles.push_back({Page::Armory, Page::Armory_Minion, &minionTab});
    pages.toggles.push_back({Page::Armory, Page::Armory_Necromancer, &necroTab});
    pages.buttons.push_back(
        {Page::Armory_Minion, PageAction::Armory_Minion_Upgrade_Inventory, &upgradeButton});
}

void BuildResearchPage(SceneObject& content, MenuView& menu) {
    SceneObject& page = AddPage(content, "ResearchPage", menu, "Research");
    auto& group = page.AddComponent<engine::ui::ToggleGroup>();
    SceneObject& research =
        LayoutHelpers::Child(page, "ResearchPanel", {0.5f, 0.5f}, {0, 0}, {kScreenWidth, 400});
    AddDecoration(research, "Tome", "Research", {0, 40}, 200);
    ResearchPage::Build(research);
    SceneObject& grimoire = LayoutHelpers::Child(page, "GrimoirePanel", {0.5f, 0.5f}, {0, -62},
                                                 {kScreenWidth - 20, 596});
    grimoire.SetActive(false);
    engine::ui::Toggle& researchTab =
        AddSubTab(page, group, "ResearchTab", "Research", -104, research);
    engine::ui::Toggle& grimoireTab =
        AddSubTab(page, group, "GrimoireTab", "Grimoire", 104, grimoire);
    researchTab.SetIsOnWithoutNotify(true);
    researchTab.object().GetComponent<engine::ui::Image>()->color = kPanelLight;
    // The research rows draw on a canvas of their own, so their bars filling redraw them alone;
    // it shows while its tab is on and its page is shown.
    research.AddComponent<engine::ui::Canvas>();
    auto& rows = research.AddComponent<ToggleCanvas>();
    rows.Parent = page.GetComponent<engine::ui::Canvas>();
    rows.Toggle = &researchTab;
    GrimoireScreen::Build(grimoire, grimoireTab);
    // A talent's window left open closes with the page, so it does not wait behind a swipe.
    auto& left = page.AddComponent<CanvasDisabledEvent>();
    left.canvasObject = page.GetComponent<engine::ui::Canvas>();
    left.onCanvasDisabled.AddLambda(
        [p = engine::Ref<NodePopupView>(grimoire.GetComponentInChildren<NodePopupView>(true))] {
            if (p && p->object().activeSelf()) p->Close();
        });
}

// --- bottom menu -------------------------------------------------------------------------

// The tabs are laid out at twice the screen's scale (a selected tab 360 wide, the others 180)
// in a bar shown at half size.
constexpr float kTabScale = 0.5f;

void BuildMenu(SceneObject& canvas, engine::ui::PageSwiper& swiper, GUIManager& gui,
               PageHelper& pages) {
    SceneObject& bar = AddBar(canvas, "Menu", 0, kMenuHeight);
    RectTransform& brt = engine::ui::RectOf(bar);
    brt.anchorMin = brt.anchorMax = {0.5f, 0};
    brt.pivot = {0.5f, 0};
    brt.sizeDelta = {kScreenWidth / kTabScale, kMenuHeight / kTabScale};
    brt.SetAnchoredPosition({0, 0});
    bar.transform().SetLocalScale({kTabScale, kTabScale, 1});
    auto& row = bar.AddComponent<engine::ui::HorizontalLayoutGroup>();
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = false;
    auto& group = bar.AddComponent<engine::ui::ToggleGroup>();
    // The bar tilts toward the campaign tab from the tab pressed before it.
    auto& navigation = bar.AddComponent<NavigationMenu>();
    auto& tilt = bar.AddComponent<engine::Animator>();
    tilt.controller =
        &engine::Resources::Load<engine::AnimatorController>("ui/animators/NavigationTilt");
    navigation.tiltAnimators.emplace_back(&tilt);

    struct Tab {
        const char* name;
        const char* sprite;
        Page page;
    };
    static constexpr std::array<Tab, HomeScreen::kPageCount> kTabs{{
        {"Shop", "Shop", Page::Shop},
        {"Gacha", "Gacha", Page::Gacha},
        {"Campaign", "Campaign", Page::Campaign},
        {"Armory", "Armory", Page::Armory},
        {"Research", "Research", Page::Research},
    }};
    const float height = kMenuHeight / kTabScale;
    for (int i = 0; i < HomeScreen::kPageCount; ++i) {
        const Tab& t = kTabs[i];
        SceneObject& tab = bar.CreateChild(std::string(t.name) + "Tab");
        engine::ui::RectOf(tab).sizeDelta = {MenuButtonV2::LAYOUT_MIN_WIDTH_UNSELECTED, height};
        // Wired while inactive: the tab takes its toggle's state when it starts.
        tab.SetActive(false);
        // Catches the taps; the children below draw the tab.
        tab.AddComponent<engine::ui::Image>().color = Color::Clear();
        auto& toggle = tab.AddComponent<engine::ui::Toggle>();
        toggle.SetGroup(&group);
        auto& slot = tab.AddComponent<engine::ui::LayoutElement>();

        // The selected tab's lit background and caption fade in together.
        SceneObject& caption = tab.CreateChild("Caption");
        engine::ui::RectOf(caption).Stretch();
        auto& captionGroup = caption.AddComponent<engine::ui::CanvasGroup>();
        captionGroup.blocksRaycasts = false;
        SceneObject& lit = caption.CreateChild("Lit");
        engine::ui::RectOf(lit).Stretch();
        AddImage(lit, "", kPanel);
        SceneObject& edge = LayoutHelpers::Child(caption, "Top", {0.5f, 1}, {0, -4}, {360, 8});
        AddImage(edge, "", Color::FromBytes(162, 123, 255));
        engine::ui::RectOf(edge).anchorMin = {0, 1};
        engine::ui::RectOf(edge).anchorMax = {1, 1};
        engine::ui::RectOf(edge).sizeDelta = {0, 8};
        SceneObject& text = LayoutHelpers::Child(caption, "Text", {0.5f, 0}, {0, 36}, {340, 52});
        AddTerm(text, "Menu", t.name, 38, TextAlign::Center);

        SceneObject& icon = LayoutHelpers::Child(tab, "Icon", {0.5f, 1}, {0, -90}, {124, 124});
        AddImage(icon, t.sprite, Color::White());
        // Dims an unselected tab's icon.
        SceneObject& overlay =
            LayoutHelpers::Child(icon, "Overlay", {0.5f, 0.5f}, {0, 0}, {124, 124});
        engine::ui::RectOf(overlay).Stretch();
        AddImage(overlay, t.sprite, Color::FromBytes(24, 16, 36, 150));
        auto& overlayGroup = overlay.AddComponent<engine::ui::CanvasGroup>();
        overlayGroup.blocksRaycasts = false;
        // Where a feature's notification shows; nothing posts one to the tabs yet.
        SceneObject& badge = LayoutHelpers::Child(tab, "Badge", {0.5f, 1}, {52, -40}, {40, 40});
        auto& badgeGroup = badge.AddComponent<engine::ui::CanvasGroup>();
        badgeGroup.blocksRaycasts = false;
        if (i == HomeScreen::kCampaignPage) {
            // Lit while chests wait to be claimed.
            SceneObject& dot =
                LayoutHelpers::Child(badge, "Chests", {0.5f, 0.5f}, {0, 0}, {40, 40});
            AddImage(dot, "", Color::FromBytes(220, 60, 60));
            tab.AddComponent<CampaignNotificationView>().notification = &dot;
        }

        auto& button = tab.AddComponent<MenuButtonV2>();
        button.toggle = &toggle;
        button.pageIndex = i;
        button.scrollSnap = &swiper;
        button.layout = &slot;
        button.textFadeGroup = &captionGroup;
        button.unselectedOverlayFadeGroup = &overlayGroup;
        button.notificationFadeGroup = &badgeGroup;
        button.iconAnimationObject = &engine::ui::RectOf(icon);
        if (i == HomeScreen::kShopPage)
            toggle.onValueChanged.Add(&button, &MenuButtonV2::OnValueChanged_Shop);
        if (i == HomeScreen::kArmoryPage)
            toggle.onValueChanged.Add(&button, &MenuButtonV2::OnValueChanged_Armory);
        toggle.onValueChanged.Add(&button, &MenuButtonV2::ButtonPressed);
        toggle.onValueChanged.Add(
            engine::Event<bool>::Handler::Of(navigation, [&navigation, i](bool on) {
                if (on) navigation.TabPressed(i);
            }));
        if (i == HomeScreen::kCampaignPage) toggle.SetIsOnWithoutNotify(true);

        gui.MenuToggles.emplace_back(&toggle);
        pages.toggles.push_back({Page::None, t.page, &toggle});
        tab.SetActive(true);
    }
}

// --- overlays ----------------------------------------------------------------------------

void BuildSplash(SceneObject& root, GUIManager& gui) {
    SceneObject& splash = LayoutHelpers::AddCanvas(root.CreateChild("Splash"), kSplashSortingOrder);
    SceneObject& cover = splash.CreateChild("Cover");
    engine::ui::RectOf(cover).Stretch();
    // Takes the taps while the economy loads.
    cover.AddComponent<engine::ui::Image>().color = Color::FromBytes(18, 12, 28);
    SceneObject& title = LayoutHelpers::Child(splash, "Title", {0.5f, 0.5f}, {0, 80}, {500, 90});
    AddLabel(title, "<b>Duskbinder</b>", 56, TextAlign::Center);
    SceneObject& loading =
        LayoutHelpers::Child(splash, "Loading", {0.5f, 0.5f}, {0, -40}, {500, 40});
    AddTerm(loading, "Menu", "Loading", 26, TextAlign::Center, kMuted);
    gui.Splash = &splash;
}

// The reliquary's two tracks in one window, opened from its entry on the campaign page.
void BuildReliquaryPopup(SceneObject& popups, engine::ui::Button& entry) {
    const std::string title =
        platform::Localization::GetTranslation("Menu/Reliquary").value_or("Reliquary");
    SceneObject& window = DialogLayout::Build(popups, "ReliquaryPopup", title, "", true);
    // The income boost's panel sits above the two tracks; the menu stays uncovered.
    engine::ui::RectOf(window).sizeDelta = {500, 800};
    window.AddComponent<Popup>();
    DialogLayout::AddCloseButton(window);
    AddInfoButton(window, {0, 1}, {14, -14}, "Reliquary", "ReliquaryInfo");
    IncomeBoostScreens::BuildPanel(window);
    LayoutHelpers::Place(ReliquaryView::Build(window, ReliquaryType::Campaign).object(),
                         {0.5f, 0.5f}, {0, 40}, {480, 280});
    LayoutHelpers::Place(ReliquaryView::Build(window, ReliquaryType::Premium).object(),
                         {0.5f, 0.5f}, {0, -250}, {480, 280});
    IncomeBoostScreens::BuildTabs(window);
    if (SceneObject* lantern = entry.object().Find("Lantern"))
        IncomeBoostScreens::BuildLantern(*lantern, window);
    entry.onClick.AddLambda([w = engine::Ref<SceneObject>(&window)] {
        if (w) w->SetActive(true);
    });
}

// The game modes' entries on the campaign page, in one row between the piggy bank and the
// reliquary, so the map above them keeps the height of several stages.
void BuildGameModeEntries(SceneObject& page, TombsController& tombs, SceneObject& endlessWindow) {
    SceneObject& tombsEntry =
        LayoutHelpers::Child(page, "TombsButton", {1, 0}, {-202, 70}, {128, 120});
    auto& tombsButton = tombsEntry.AddComponent<TombsButton>();
    tombsButton._tombsController = &tombs;
    AddButton(tombsEntry, kPanel).onClick.Add(&tombsButton, &TombsButton::PressedButton);
    tombsButton._images.emplace_back(
        &AddImage(LayoutHelpers::Child(tombsEntry, "Tomb", {0.5f, 0.5f}, {0, 14}, {72, 72}), "Tomb",
                  Color::FromBytes(190, 170, 220)));
    SceneObject& badge = LayoutHelpers::Child(tombsEntry, "Badge", {1, 1}, {-14, -14}, {24, 24});
    AddImage(badge, "", Color::FromBytes(220, 60, 60));
    tombsEntry.AddComponent<TombsNotificationView>().notification = &badge;
    // Back from a cleared tomb whose reward waits in the tombs screen: the entry says so.
    SceneObject& waiting =
        LayoutHelpers::Child(tombsEntry, "RewardWaiting", {0.5f, 1}, {0, 16}, {124, 28});
    AddTerm(waiting, "Menu", "RewardWaiting", 20, TextAlign::Center);
    auto& bob = waiting.AddComponent<FloatingUI>();
    bob.height = 8;
    bob.speed = 16;
    waiting.SetActive(false);
    tombsEntry.AddComponent<TombsReEnter>().activate.emplace_back(&waiting);
    AddTerm(LayoutHelpers::Child(tombsEntry, "Caption", {0.5f, 0}, {0, 18}, {124, 28}), "Menu",
            "Tombs", 20, TextAlign::Center);

    SceneObject& endlessEntry =
        LayoutHelpers::Child(page, "EndlessButton", {0, 0}, {202, 70}, {128, 120});
    AddButton(endlessEntry, kPanel)
        .onClick.AddLambda([w = engine::Ref<SceneObject>(&endlessWindow)] {
            if (w) w->SetActive(true);
        });
    AddImage(LayoutHelpers::Child(endlessEntry, "Waves", {0.5f, 0.5f}, {0, 14}, {72, 72}),
             "Endless", Color::FromBytes(220, 120, 120));
    AddTerm(LayoutHelpers::Child(endlessEntry, "Caption", {0.5f, 0}, {0, 18}, {124, 28}), "Menu",
            "Endless", 20, TextAlign::Center);
    EndlessScreens::AddBadge(endlessEntry);
}

void BuildPopups(SceneObject& root, GUIManager& gui, engine::ui::Button& reliquaryEntry) {
    SceneObject& popups =
        LayoutHelpers::AddCanvas(root.CreateChild("HomePopups"), kPopupSortingOrder);
    engine::ui::RectOf(popups).Stretch();

    SceneObject& gift = popups.CreateChild("GiftView");
    engine::ui::RectOf(gift).Stretch();
    gift.SetActive(false);
    gui.GiftView = &gift.AddComponent<dusk::GiftView>();
    ChestGiftScreens::BuildReveal(gift);

    gui.EndlessPopupView = &EndlessScreens::BuildPopups(popups);

    BuildReliquaryPopup(popups, reliquaryEntry);
    RewardTiles::BuildWindow(popups);
    AbilityPreviewScreen::BuildWindows(popups);
    ArmoryFigure::BuildWardrobePopup(popups);
    if (SceneObject* campaign = root.Find("Pages/Content/CampaignPage")) {
        SettingsScreen::Build(popups, *campaign);
        MailboxScreens::Build(popups, *campaign);
    }
}

}  // namespace

void HomeScreen::Build(engine::Scene& scene) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>().backgroundColor = kNight;

    // The economy the screen shows, and the pump that writes its saves.
    auto& inventory = scene.CreateObject("InventoryManager").AddComponent<InventoryManager>();
    // A new player's first card.
    inventory.starterBag = &engine::Resources::Load<BagObject>("Inventory/Bags/CardsBag");
    inventory.starterItemObject =
        engine::Resources::Load<ItemDatabaseObject>("Inventory/Databases/Cards").Find(kStarterCard);
    scene.CreateObject("GachaManager").AddComponent<GachaManager>();
    // The tombs' daily token refill runs while the main screen does.
    scene.CreateObject("TombsDailyTokens").AddComponent<TombsDailyTokens>();
    IdleManager& idle = scene.CreateObject("IdleManager").AddComponent<IdleManager>();
    IncomeBoostScreens::BuildController(scene);
    // The older progression's levels, for the conversion of old progress.
    scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    // The jar fills from the events queued wherever they happened, and is sold from this screen.
    scene.CreateObject("PiggyBankManager").AddComponent<PiggyBankManager>();
    scene.CreateObject("ForceSave").AddComponent<ForceSave>();
    scene.CreateObject("PatchController").AddComponent<PatchController>();
    scene.CreateObject("DebugManager").AddComponent<DebugManager>();
    // Collected currency bursts out as sprites under the effect container.
    SceneObject& effects = scene.CreateObject("ParticleManager");
    effects.AddComponent<ParticleManager>();
    idle.tweenExplosion = &BuildCurrencyBurst(effects);

    SceneObject& guiObject = scene.CreateObject("GUIManager");
    GUIManager& gui = guiObject.AddComponent<GUIManager>();
    auto& pages = guiObject.AddComponent<PageHelper>();
    gui.PageHelper = &pages;
    auto& main = guiObject.AddComponent<MainView>();
    auto& menu = guiObject.AddComponent<MenuView>();

    SceneObject& canvas = LayoutHelpers::AddCanvas(scene.CreateObject("HomeCanvas"), 0);

    // The pages fill the space between the top bar and the menu.
    SceneObject& viewport = canvas.CreateChild("Pages");
    RectTransform& vrt = engine::ui::RectOf(viewport);
    vrt.Stretch();
    vrt.SetOffsetMin({0, kMenuHeight});
    vrt.SetOffsetMax({0, -kTopBarHeight});
    // Takes the swipes. Clear, like the pages: the camera's colour is the backdrop, so the
    // currency sprites, drawn with the world under every screen canvas, show as they fly.
    viewport.AddComponent<engine::ui::Image>().color = Color::Clear();
    viewport.AddComponent<engine::ui::RectMask>();
    auto& swiper = viewport.AddComponent<engine::ui::PageSwiper>();
    SceneObject& content = viewport.CreateChild("Content");
    swiper.content = &engine::ui::RectOf(content);

    dusk::ShopView& shop = BuildShopPage(content, menu, gui, pages);
    BuildGachaPage(content, menu);
    engine::ui::Button& reliquaryEntry = BuildCampaignPage(content, menu, gui);
    BuildArmoryPage(content, menu, pages);
    ArmoryFigure::AddController(scene, *menu.CharacterAnimation);
    BuildResearchPage(content, menu);
    BuildTopBar(canvas, gui, main);
    BuildSeasonLooks(scene, canvas);
    BuildSkyTravellers(scene);
    BuildMenu(canvas, swiper, gui, pages);
    CollectedLootFeed::Build(canvas, kTopBarHeight);
    shop.ShopToggle = gui.MenuToggles[kShopPage];

    // The swiper tells where a change ends; the menu view also needs where it began.
    auto from = std::make_shared<int>(kCampaignPage);
    swiper.onPageChangeBegin.AddLambda([m = engine::Ref<MenuView>(&menu), from](int to) {
        if (m) m->OnPageChange(*from, to);
    });
    swiper.onPageChangeEnd.AddLambda(
        [m = engine::Ref<MenuView>(&menu), g = engine::Ref<GUIManager>(&gui), from](int page) {
            *from = page;
            if (m) m->OnPageChangeEnd(page);
            // A swipe chooses its page as a tap on the page's tab would.
            if (g && page >= 0 && page < static_cast<int>(g->MenuToggles.size()))
                if (engine::ui::Toggle* tab = g->MenuToggles[page].get()) tab->SetIsOn(true);
        });

    BuildPopups(canvas, gui, reliquaryEntry);
    ShopScreens::BuildPiggyBankPopup(*canvas.Find("HomePopups"));
    SceneObject& passPopup = ShopScreens::BuildBattlePassPremiumPopup(*canvas.Find("HomePopups"));
    // The premium offer over the pass screen, whose premium button opens it.
    SceneObject& passScreen = BattlePassScreens::Build(*canvas.Find("HomePopups"), passPopup);
    passPopup.parent()->SetAsLastSibling();
    if (SceneObject* campaign = canvas.Find("Pages/Content/CampaignPage"))
        ShopScreens::BuildBattlePassButton(*campaign, passScreen);
    if (SceneObject* piggy = canvas.Find("Pages/Content/CampaignPage/PiggyBankButton"))
        ShopScreens::AddPiggyBankToggle(*piggy);
    SpecialOffersScreens::Build(scene, *canvas.Find("HomePopups"), shop);
    if (SceneObject* page = canvas.Find("Pages/Content/CampaignPage"))
        LimitedOfferScreens::Build(scene, *canvas.Find("HomePopups"), *page);
    if (SceneObject* page = canvas.Find("Pages/Content/CampaignPage"))
        FounderScreens::Build(*canvas.Find("HomePopups"), *page);
    CampaignMapScreen::Build(canvas, *menu.CampaignMapViewK1, *menu.CampaignMapViewK2);
    if (SceneObject* page = canvas.Find("Pages/Content/CampaignPage")) {
        KingdomSelectionScreen::Build(scene, *page);
        BloodRiteScreen::Build(scene, *page);
    }
    ArmoryScreen::Build(scene, canvas);
    QuestScreens::Build(canvas);
    ChestGiftScreens::Build(scene, canvas);
    EventScreens::Build(scene, canvas);
    ConversionScreen::Build(scene);
    BuildGameModeEntries(*reliquaryEntry.object().parent(), TombsScreen::Build(scene),
                         gui.EndlessPopupView->object());
    InventoryScreens::Build(canvas);
    if (SceneObject* screen = canvas.Find("InventoryScreen"))
        if (auto* view = screen->GetComponent<InventoryView>())
            shop.ChestPopupView = view->ChestPopupView;
    BuildSplash(canvas, gui);
    SceneObject& dialogs =
        LayoutHelpers::AddCanvas(scene.CreateObject("Dialogs"), DialogLayout::kSortingOrder);
    BuildConfirmationDialog(dialogs);
    TutorialScenes::AddHomeTutorials(scene, canvas, gui);
}

}  // namespace dusk
