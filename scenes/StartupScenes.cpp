/*
 * Builds the boot, main and loading scenes in code and registers their builders under the scene
 * indices. The boot scene makes the scene transitioner and hangs the splash, the update prompt,
 * the connection window and the login under it, then hands it the configuration managers. The main
 * scene builds the home screen and its popups on each load, while analytics, the store and the
 * theme are created once and carried across loads. The loading scene holds just a camera, because
 * what the player sees then belongs to the kept transitioner. Controllers are created before the
 * views that refer to them, and the references are filled in as each view is built.
 */
#include "scenes/StartupScenes.h"

#include "scenes/HomeScreen.h"

#include <algorithm>
#include <string>

#include "abilities/records/EnemyAbilitiesConfigurationManager.h"
#include "abilities/records/MinionAbilitiesConfigurationManager.h"
#include "campaign/CampaignManager.h"
#include "campaign/EndlessManager.h"
#include "campaign/tombs/TombsManager.h"
#include "core/audio/AudioManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/config/ThemeManager.h"
#include "core/patch/PatchManager.h"
#include "core/rating/RatingManager.h"
#include "core/save/DataManager.h"
#include "core/save/SaveTheSave.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/SceneTransitioner.h"
#include "core/startup/UpdateController.h"
#include "economy/IncomeSystem.h"
#include "economy/ResearchManager.h"
#include "economy/TalentManager.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/fx/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/RewardHelper.h"
#include "inventory/WardrobeManager.h"
#include "liveops/QuestManager.h"
#include "liveops/QuestResetController.h"
#include "liveops/TutorialManager.h"
#include "online/AdsManager.h"
#include "online/AnalyticsManager.h"
#include "online/AnalyticsTimerService.h"
#include "online/AppLovinAdsManager.h"
#include "online/AppsFlyerAnalyticsManager.h"
#include "online/AppsFlyerWrapper.h"
#include "online/ConnectionController.h"
#include "online/ConnectionView.h"
#include "online/EngineAnalyticsManager.h"
#include "online/GameAnalyticsManager.h"
#include "online/LoginController.h"
#include "online/PlayFabAnalyticsManager.h"
#include "online/PlayFabManager.h"
#include "online/ScaleN3tworkAnalyticsManager.h"
#include "platform/localization/Localization.h"
#include "scenes/Game.h"
#include "scenes/LoginScreens.h"
#include "scenes/NotificationBanner.h"
#include "scenes/StoreScreens.h"
#include "shop/AppTrackingTransparencyHandler.h"
#include "shop/BattlePassManager.h"
#include "shop/FounderManager.h"
#include "shop/PiggyBankEventService.h"
#include "shop/RestoreManager.h"
#include "shop/ShopItemView.h"
#include "ui/DialogLayout.h"
#include "ui/GlobalShaderVariablesManager.h"
#include "ui/LayoutHelpers.h"
#include "ui/LoadingController.h"
#include "ui/RatingPopupView.h"
#include "ui/StartupDialogs.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

constexpr int kSplashSortingOrder = 1000;  // over every scene, under the dialogs
// Also below the splash's 1000, so the splash covers this wait if both are showing.
constexpr int kLoadingSortingOrder = 950;  // over the screens and popups, under the dialogs
constexpr const char* kAudioManagerPrefab = "AudioManager";
constexpr const char* kSupportAddress = "https://quillmoss.com/duskbinder/support";

void AddCamera(engine::Scene& scene, Color background) {
    SceneObject& camera = scene.CreateObject("Main Camera");
    camera.tag = "MainCamera";
    camera.AddComponent<engine::Camera>().backgroundColor = background;
}

// A label `name` under `parent`, centred at `position` from the top of the screen.
void AddText(SceneObject& parent, const std::string& name, const std::string& text, float size,
             float fromTop, float height) {
    // The anchors span the parent's top edge, so the width follows the parent: -40 leaves 20 on
    // each side, and a parent 540 wide gives a label of 500. Heights count upwards, hence the
    // minus on `fromTop`. The splash title, at 360 with a height of 160, covers 280 to 440 below
    // the top.
    SceneObject& o = parent.CreateChild(name);
    auto& rt = engine::ui::RectOf(o);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-40, height};
    rt.SetAnchoredPosition({0, -fromTop});
    DialogLayout::AddLabel(o, text, size);
}

void AddFullScreenImage(SceneObject& parent, Color color) {
    SceneObject& o = parent.CreateChild("Image");
    engine::ui::RectOf(o).Stretch();
    o.AddComponent<engine::ui::Image>().color = color;
}

void BuildSplash(SceneObject& parent) {
    // BuildBoot looks this object up by the name "Splash" to give it to the transitioner, so the
    // two names have to change together.
    SceneObject& splash =
        LayoutHelpers::AddCanvas(parent.CreateChild("Splash"), kSplashSortingOrder);
    AddFullScreenImage(splash, Color::FromBytes(18, 12, 28));
    // The second line is half the label's size of 56, so 28.
    AddText(splash, "Title",
            "<b>Duskbinder</b>\n<size=50%><color=#b49cff>the necromancer rises</color></size>", 56,
            360, 160);
    AddText(splash, "Loading", "<color=#8d7fb0>Loading...</color>", 26, 760, 40);
}

// Ties the two sides together: the view gets the controller along with its text, busy line and
// buttons, and the controller gets the finished window last. The text starts empty, as its wording
// is not set here.
void BuildConnectionView(SceneObject& parent, ConnectionController& controller) {
    SceneObject& window = DialogLayout::Build(parent, "ConnectionView", "No connection", "", false);
    auto& view = window.AddComponent<ConnectionView>();
    view.controller = controller;
    SceneObject& text = LayoutHelpers::Child(window, "Text", {0.5f, 1}, {0, -230}, {420, 200});
    view.textTMP = DialogLayout::AddLabel(text, "", 24);
    SceneObject& busy = LayoutHelpers::Child(window, "Loading", {0.5f, 0}, {0, 200}, {400, 40});
    DialogLayout::AddLabel(busy, "<color=#b49cff>Connecting...</color>", 24);
    view.loadingObj = busy;
    auto& retry = DialogLayout::AddButton(window, "Retry", "Retry", 1);
    // Retry goes to the view, while Quit below goes straight to the controller. Both lambdas hold
    // references: the view sits on the button's own window, and the controller on the object the
    // window is built under.
    retry.onClick.Add(engine::Event<>::Handler::Of(view, [&view] { view.Retry(); }));
    view.retryBtn = retry.object();
    auto& quit = DialogLayout::AddButton(window, "Quit", "Quit", 0);
    quit.onClick.Add(
        engine::Event<>::Handler::Of(controller, [&controller] { controller.Quit(); }));
    view.quitBtn = quit.object();
    controller.connectionView = window;
}

// The configuration-asset managers there are assets of, in the order they are re-loaded.
std::vector<engine::Ref<ScriptableSingletonManagerBase>> AssetManagers() {
    // Managers without an instance are skipped, so the list holds no null entries and may be
    // shorter than the one written here.
    std::vector<engine::Ref<ScriptableSingletonManagerBase>> managers;
    // The order in the braces is the order of the result, and a braced list is evaluated left to
    // right, so the Instance calls run in it as well. A new manager goes after those whose loaded
    // data it needs.
    for (ScriptableSingletonManagerBase* m : std::initializer_list<ScriptableSingletonManagerBase*>{
             DataManager::Instance(),
             SettingsManager::Instance(),
             RemoteConfigurationManager::Instance(),
             RewardHelper::Instance(),
             play_fab::PlayFabManager::Instance(),
             IncomeSystem::Instance(),
             CampaignManager::Instance(),
             TutorialManager::Instance(),
             TombsManager::Instance(),
             EndlessManager::Instance(),
             WardrobeManager::Instance(),
             quest::QuestManager::Instance(),
             abilities::MinionAbilitiesConfigurationManager::Instance(),
             abilities::EnemyAbilitiesConfigurationManager::Instance(),
             ResearchManager::Instance(),
             TalentManager::Instance(),
             PatchManager::Instance(),
             GlobalShaderVariablesManager::Instance(),
             PiggyBankEventService::Instance(),
             battle_pass::BattlePassManager::Instance(),
             FounderManager::Instance()})
        if (m) managers.emplace_back(m);
    return managers;
}

}  // namespace

// Only stores the builders; nothing is built until a scene is loaded. It has to run before the
// first load, and the audio prefab has to be known by the time BuildMain instantiates it by name.
void StartupScenes::Register() {
    engine::Scenes::Register(kBootScene, "Boot", BuildBoot);
    engine::Scenes::Register(kMainScene, "Main", BuildMain);
    engine::Scenes::Register(kLoadingScene, "Loading", BuildLoading);
    engine::Prefabs::Register(kAudioManagerPrefab, AudioManager::Build);
}

void StartupScenes::BuildBoot(engine::Scene& scene) {
    // Every text from the splash on is in the language the player kept.
    platform::Localization::StartInKeptLanguage();
    // The same colour as the splash's full-screen image, so the background does not change where
    // the camera shows instead of the splash.
    AddCamera(scene, Color::FromBytes(18, 12, 28));

    // The splash, the prompts and the login all become children of this object, so they last as
    // long as the transitioner and not just as long as the boot scene.
    SceneObject& root = scene.CreateObject("SceneTransitioner");
    auto& transitioner = root.AddComponent<SceneTransitioner>();
    BuildSplash(root);
    // Found by name among the children, so BuildSplash has to run first.
    transitioner.splash = root.Find("Splash");

    SceneObject& update = root.CreateChild("UpdateController");
    auto& updateController = update.AddComponent<UpdateController>();
    // The prompt is built with a reference to its controller, which is why the component is added
    // before it.
    updateController.UpdatePopup = StartupDialogs::BuildUpdatePrompt(update, updateController);
    transitioner._updateController = updateController;

    // The controller gets an object of its own under the root, and BuildConnectionView puts the
    // window beneath it, so controller and window go together.
    SceneObject& connection = root.CreateChild("ConnectionController");
    auto& connectionController = connection.AddComponent<ConnectionController>();
    BuildConnectionView(connection, connectionController);
    transitioner._connectionController = connectionController;

    transitioner.agreementPopup = StartupDialogs::BuildTermsAgreement(root);
    // Built inactive: the controller picks the views to show when it is created.
    SceneObject& login = root.CreateChild("LoginController");
    // Has to come before the component is added. On an active object the controller would be
    // created at once, with neither its support address nor its popup set.
    login.SetActive(false);
    auto& loginController = login.AddComponent<LoginController>();
    loginController.SupportURL = kSupportAddress;
    LoginScreens::BuildLoginPopup(login, loginController);
    LoginScreens::BuildSignInDialog(root);
    LoginScreens::BuildOverrideOverlay(root);
    // The last step of the login: the popup, the sign-in dialog and the override overlay exist by
    // now, so the controller finds them when it wakes. A new login view belongs above this line.
    login.SetActive(true);
    // Taken once, while the boot scene is built; a manager that has no instance at this moment is
    // not in the transitioner's list.
    transitioner.SSMList = AssetManagers();

    scene.CreateObject("SaveTheSave").AddComponent<SaveTheSave>();
}

namespace {
// The blocking wait of the purchase and restore flows: its first child is the overlay.
void BuildLoadingOverlay(SceneObject& parent) {
    // The canvas object stays active and only the overlay under it is switched off, so the
    // controller on the canvas can still run and bring the overlay back.
    SceneObject& root =
        LayoutHelpers::AddCanvas(parent.CreateChild("Loading"), kLoadingSortingOrder);
    engine::ui::RectOf(root).Stretch();
    // Must stay the first child created under the canvas; anything added before it would be taken
    // for the overlay.
    SceneObject& overlay = root.CreateChild("Overlay");
    engine::ui::RectOf(overlay).Stretch();
    // Black at 160 of 255, about 63 percent opaque: the screen beneath stays visible but dimmed.
    overlay.AddComponent<engine::ui::Image>().color = Color::FromBytes(0, 0, 0, 160);
    SceneObject& text = LayoutHelpers::Child(overlay, "Text", {0.5f, 0.5f}, {0, 0}, {400, 60});
    DialogLayout::AddLabel(text, "...", 40);
    overlay.SetActive(false);
    // Added after the overlay exists and is hidden, so the controller finds its first child from
    // the start.
    root.AddComponent<LoadingController>();
}
}  // namespace

// Runs on each load of the main scene. What stands outside the two guarded blocks is built anew
// every time, and what stands inside them is built on the first load and then kept. A new object
// goes inside a guard only if it has to outlive the scene.
void StartupScenes::BuildMain(engine::Scene& scene) {
    HomeScreen::Build(scene);
    engine::Prefabs::Instantiate(kAudioManagerPrefab, scene);

    // Kept across loads: one timer counts the whole run.
    if (!idle_analytics::AnalyticsTimerService::Instance()) {
        // The timer's instance stands for the whole block, the store included: while it lives,
        // none of this is created again. If the object were not kept, the timer would go with the
        // scene and the next load would build a second set.
        SceneObject& analytics = scene.CreateObject("Analytics");
        analytics.AddComponent<idle_analytics::AnalyticsTimerService>();
        analytics.AddComponent<idle_analytics::AnalyticsManager>();
        analytics.AddComponent<idle_analytics::PlayFabAnalyticsManager>();
        analytics.AddComponent<idle_analytics::EngineAnalyticsManager>();
        analytics.AddComponent<idle_analytics::GameAnalyticsManager>();
        analytics.AddComponent<idle_analytics::AppsFlyerWrapper>();
        analytics.AddComponent<idle_analytics::AppsFlyerAnalyticsManager>();
        analytics.AddComponent<idle_analytics::ScaleN3tworkAnalyticsManager>();
        analytics.AddComponent<AppTrackingTransparencyHandler>();
        analytics.AddComponent<AppLovinAdsManager>();
        analytics.AddComponent<AdsManager>();
        // Called on the object itself, so the components added above stay together, among them the
        // timer that the guard tests.
        engine::Scenes::KeepAcrossLoads(analytics);
        // The store's completions and the restore window, until the shop's own entries exist.
        SceneObject& store = scene.CreateObject("Store");
        store.AddComponent<ShopItemView>();
        store.AddComponent<RestoreManager>();
        // The overlay and the two purchase dialogs are children of the store, so a purchase or
        // restore that spans a scene change keeps its windows.
        BuildLoadingOverlay(store);
        StoreScreens::BuildPurchaseDialog(store);
        StoreScreens::BuildPurchaseView(store);
        engine::Scenes::KeepAcrossLoads(store);
    }

    // Read once the live configuration is in, and kept: the season is fixed for the run.
    if (!ThemeManager::Instance()) {
        // Has a guard of its own, apart from the analytics block, so the theme's lifetime does not
        // depend on the timer's.
        SceneObject& theme = scene.CreateObject("ThemeManager");
        theme.AddComponent<ThemeManager>();
        engine::Scenes::KeepAcrossLoads(theme);
    }

    // Made fresh on each load and gone with the scene, unlike the purchase dialogs, which hang
    // under the kept store.
    SceneObject& popups = scene.CreateObject("Popups");
    RatingPopupView::Build(popups);
    scene.CreateObject("RatingManager").AddComponent<RatingManager>();
    scene.CreateObject("QuestResetController").AddComponent<QuestResetController>();
    NotificationBanner::Build(scene);
}

// Nothing here is kept or referred to from elsewhere in these builders, so the scene can be
// dropped as soon as the next one is ready.
void StartupScenes::BuildLoading(engine::Scene& scene) {
    // The splash of the kept scene transitioner covers it.
    AddCamera(scene, Color::FromBytes(18, 12, 28));
}

}  // namespace dusk
