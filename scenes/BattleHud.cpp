/*
 * Builds the battle screen's boost interface and the overlay for hits on the necromancer.
 * Registration ties prefab names to builder functions, and Build puts those same names into the
 * templates of the offer strip and the badge column, so registration has to come before a template
 * is instantiated. Build also adds the boost controllers to the strip and hands popup windows to
 * the strip's view. The badges and the console command look up the necromancer or a controller
 * only when they run, and cope with finding none.
 */
#include "scenes/BattleHud.h"
#include "scenes/CombatTextPart.h"

#include <fmt/format.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/flow/BoosterDidozoAidController.h"
#include "battle/flow/FreshRecruitsController.h"
#include "battle/second_generation/RouletteMinionView.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/views/BoostViews.h"
#include "battle/views/FreshRecruitsView.h"
#include "battle/views/HitEffectV2.h"
#include "core/components/ActiveStateEvents.h"
#include "economy/BoosterAutoCollectController.h"
#include "economy/BoosterDropRateController.h"
#include "economy/BoosterManaRegenController.h"
#include "economy/BoosterMinionSpeedController.h"
#include "economy/views/ActiveBuffsView.h"
#include "economy/views/PeriodicBoostButton.h"
#include "economy/views/PeriodicBoostsView.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/console/DebugConsole.h"
#include "engine/fx/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/BoostVFX.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"
#include "ui/ScaleDownUI.h"
#include "ui/WaveCanvas.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;

constexpr float kOffer = 96;  // an offer button's side
constexpr float kSlot = 104;  // its row in the strip
constexpr Color kOfferColor = Color::FromBytes(70, 40, 96);

// A row of the strip whose button waits just past the screen's right edge and slides in by
// its own width; the row shrinks away once the button has gone.
void BuildOffer(SceneObject& slot, const std::string& name, const std::string& sprite,
                const std::string& caption) {
    slot.name = name;  // a path names it, so no slashes
    engine::ui::RectOf(slot).sizeDelta = {kOffer, kSlot};
    // Destroying the row when its shrink ends frees its place in the column, so the rows below can
    // close up.
    slot.AddComponent<ScaleDownUI>().DestroyOnComplete = true;
    SceneObject& button =
        LayoutHelpers::Child(slot, "Button", {0.5f, 0.5f}, {0, 0}, {kOffer, kOffer});
    LayoutHelpers::AddImage(button, "", kOfferColor, true);
    // Measured from the button's bottom edge, the icon covers 28 to 88 of the 96 units and the
    // caption 2 to 26, so the two do not overlap.
    LayoutHelpers::AddImage(LayoutHelpers::Child(button, "Icon", {0.5f, 0.5f}, {0, 10}, {60, 60}),
                            sprite, Color::White());
    DialogLayout::AddLabel(
        LayoutHelpers::Child(button, "Caption", {0.5f, 0}, {0, 14}, {kOffer, 24}), caption, 16);
    button.AddComponent<engine::ui::Button>();
    button.AddComponent<PeriodicBoostButton>();
}

// The battle necromancer's glow of a boost, when the scene has one.
BoostVFX* Glow(const std::string& name) {
    // No necromancer, no object of that name or no BoostVFX on it all give null, so callers must
    // test the result.
    auto* necromancer = battle::BattleNecromancerController::Instance();
    SceneObject* o = necromancer ? necromancer->object().Find(name) : nullptr;
    return o ? o->GetComponent<BoostVFX>() : nullptr;
}

// A running boost's badge with its countdown.
void BuildBuff(SceneObject& root, PeriodicBoostType type, const std::string& sprite) {
    // Across the 120 units the icon covers 6 to 42 and the timer 46 to 118, so a wider countdown
    // text has almost no room to grow.
    engine::ui::RectOf(root).sizeDelta = {120, 44};
    LayoutHelpers::AddImage(root, "", Color::FromBytes(20, 14, 28, 200));
    LayoutHelpers::AddImage(LayoutHelpers::Child(root, "Icon", {0, 0.5f}, {24, 0}, {36, 36}),
                            sprite, Color::White());
    auto& label = root.AddComponent<ActiveBuffLabel>();
    label.Type = type;
    label.TimerTMP = &DialogLayout::AddLabel(
        LayoutHelpers::Child(root, "Timer", {1, 0.5f}, {-38, 0}, {72, 40}), "", 20);
    // While the badge shows, its boost's glow burns around the necromancer and fades after it.
    auto& events = root.AddComponent<ActiveStateEvents>();
    // Both handlers outlive this call, so they hold their own copy of the name. They search for
    // the glow at each event, which also finds a necromancer that was created after the badge.
    const std::string glow = BattleHud::GlowName(type);
    events.OnObjectEnabled.AddLambda([glow] {
        if (BoostVFX* vfx = Glow(glow)) vfx->object().SetActive(true);
    });
    events.OnObjectDisabled.AddLambda([glow] {
        // Disable lets the glow fade, where SetActive(false) would cut it off at once. A glow that
        // is already inactive is left alone.
        if (BoostVFX* vfx = Glow(glow); vfx && vfx->object().activeSelf()) vfx->Disable();
    });
}

// A boost popup window with its message, watch button and decline button.
template <class View>
View& BuildMessagePopup(SceneObject& canvas, const std::string& name, const std::string& title,
                        const std::string& format) {
    // Any View used here needs a messageTMP and a watchBTN field, since both are filled in below.
    SceneObject& window = DialogLayout::Build(canvas, name, title, format, true);
    auto& view = window.AddComponent<View>();
    // A window without a Body leaves messageTMP as the view created it; a Body without a Label
    // sets it to null.
    if (SceneObject* body = window.Find("Body"))
        view.messageTMP = body->GetComponent<engine::ui::Label>();
    view.watchBTN = &DialogLayout::AddButton(window, "Watch", "Watch an ad", 1);
    // The click handler tests this reference first, so it does nothing once the window is gone.
    // Declining only hides the window, which keeps it and its view ready to be shown again.
    engine::Ref<SceneObject> self(&window);
    DialogLayout::AddButton(window, "No", "No thanks", 0).onClick.AddLambda([self] {
        if (self) self->SetActive(false);
    });
    return view;
}

// The wheel: eight portraits 45 degrees apart on a disc, the first at the top.
FreshRecruitsView& BuildWheel(SceneObject& canvas) {
    SceneObject& window =
        DialogLayout::Build(canvas, "FreshRecruitsPopup", "Fresh recruits", "", true);
    auto& view = window.AddComponent<FreshRecruitsView>();
    // The disc's top edge lies 30 + 150 = 180 above the window's centre. The pointer, centred at
    // 190 and 30 high, covers 175 to 205 and so overlaps the rim by 5. It is a child of the
    // window, not of the disc, so it stays put when the disc turns.
    SceneObject& disc = LayoutHelpers::Child(window, "Wheel", {0.5f, 0.5f}, {0, 30}, {300, 300});
    LayoutHelpers::AddImage(disc, "", Color::FromBytes(40, 26, 60));
    view.wheel = &disc;
    for (int i = 0; i < FreshRecruitsView::kPortraits; ++i) {
        const float degrees = FreshRecruitsView::kSector * static_cast<float>(i);
        const float radians = degrees * 3.14159265f / 180;
        // Sine gives x and cosine gives y, so angles run clockwise from the top. With 45 degree
        // sectors, portrait 0 sits at (0, 110), portrait 1 near (78, 78) and portrait 2 at (110,
        // 0).
        const engine::Vec2 at{110 * std::sin(radians), 110 * std::cos(radians)};
        SceneObject& p =
            LayoutHelpers::Child(disc, fmt::format("Portrait{}", i), {0.5f, 0.5f}, at, {64, 64});
        auto& portrait = p.AddComponent<combat_v2::RouletteMinionView>();
        portrait.Portrait = &LayoutHelpers::AddImage(p, "", Color::White());
        SceneObject& badge = LayoutHelpers::Child(p, "x2", {1, 1}, {-8, -8}, {30, 22});
        LayoutHelpers::AddImage(badge, "", Color::FromBytes(200, 40, 40));
        DialogLayout::AddLabel(badge, "x2", 16);
        portrait.DoubledBadge = &badge;
        SceneObject& recruits = LayoutHelpers::Child(p, "Recruits", {0.5f, 0}, {0, -10}, {64, 22});
        portrait.capacityTMP = &DialogLayout::AddLabel(recruits, "", 16);
        // Portraits are added in angle order, so entry i stands i sectors clockwise from the top.
        // Changing the loop's order would break that match between index and angle.
        view.portraits.emplace_back(&portrait);
    }
    // The pointer at the top marks the winner.
    LayoutHelpers::AddImage(
        LayoutHelpers::Child(window, "Pointer", {0.5f, 0.5f}, {0, 190}, {24, 30}), "",
        Color::FromBytes(240, 200, 80));
    view.watchBTN = &DialogLayout::AddButton(window, "Spin", "Spin", 1);
    engine::Ref<SceneObject> self(&window);
    engine::ui::Button& no = DialogLayout::AddButton(window, "No", "No thanks", 0);
    no.onClick.AddLambda([self] {
        if (self) self->SetActive(false);
    });
    // The view gets this button too, in addition to the handler that hides the window.
    view.no = &no;
    return view;
}

// "boost aid|recruits": that offer comes at the next frame instead of after its wait.
std::string OfferCommand(const std::vector<std::string>& args) {
    // With no argument the name is empty and falls through to the usage text. Words after the
    // first are ignored.
    const std::string which = args.empty() ? "" : args[0];
    // Points straight at the running controller's own wait, so writing zero through it takes
    // effect there.
    double* wait = nullptr;
    if (which == "aid") {
        if (auto* c = BoosterDidozoAidController::Instance()) wait = &c->cooldownTime;
    } else if (which == "recruits") {
        if (auto* c = FreshRecruitsController::Instance()) wait = &c->cooldownTime;
    } else {
        return "usage: boost aid|recruits";
    }
    // Reached when the name is valid but its controller does not exist, for example outside a
    // battle.
    if (!wait) return "no such booster in this scene";
    *wait = 0;
    return "offer of " + which + " comes now";
}

}  // namespace

std::string BattleHud::GlowName(PeriodicBoostType type) {
    // Every type other than ManaRegen gets the speed glow, so a new boost with its own glow needs
    // a case here. The result must match the name of an object under the necromancer.
    return type == PeriodicBoostType::ManaRegen ? "ManaBoostGlow" : "SpeedBoostGlow";
}

void BattleHud::Register() {
    CombatTextPart::Register();
    engine::DebugConsole::Register("boost", "boost aid|recruits: bring a battle boost's offer now",
                                   OfferCommand);
    // The builder receives the object to fill and runs for each instance, so nothing is built at
    // this point.
    engine::Prefabs::Register(kDidozoOfferPrefab, [](SceneObject& o) {
        BuildOffer(o, "DidozoAidOffer", "Didozo", "Aid");
    });
    engine::Prefabs::Register(kSpeedOfferPrefab, [](SceneObject& o) {
        BuildOffer(o, "MinionSpeedOffer", "MinionSpeed", "Speed");
    });
    engine::Prefabs::Register(kRecruitsOfferPrefab, [](SceneObject& o) {
        BuildOffer(o, "FreshRecruitsOffer", "FreshRecruits", "Recruits");
    });
    engine::Prefabs::Register(kSpeedBuffPrefab, [](SceneObject& o) {
        BuildBuff(o, PeriodicBoostType::MinionSpeed, "MinionSpeed");
    });
    engine::Prefabs::Register(kManaBuffPrefab, [](SceneObject& o) {
        BuildBuff(o, PeriodicBoostType::ManaRegen, "ManaRegen");
    });
}

// The necromancer's hit overlay on a canvas of its own over the field.
engine::ui::Canvas& BuildHitOverlay(SceneObject& canvas) {
    SceneObject& root = canvas.CreateChild("HitOverlay");
    engine::ui::RectOf(root).Stretch();
    auto& top = root.AddComponent<engine::ui::Canvas>();
    // Without the override this nested canvas would sort with its parent and the order set below
    // would have no effect.
    top.overrideSorting = true;
    top.sortingOrder = BattleHud::kOverlaySortingOrder;
    // Taken by reference because the effect and the full-screen image must share one material:
    // what the effect changes on it is then what the image draws.
    auto& material = engine::Resources::Load<engine::Material>(BattleHud::kHitMaterial);
    auto& effect = root.AddComponent<HitEffectV2>();
    effect.screenHitMaterial = &material;
    effect.fogSizeMinMax = {0.45f, 1};
    effect.fogTransparencyMinMax = {0.25f, 1};
    effect.spikeLengthMinMax = {0, 110};
    effect.spikeOpacityMinMax = {0, 0.9f};
    effect.FogDelay = 0.5f;
    effect.spikeDelay = 0.1f;
    effect.randomSpikes = true;
    // The material's shader draws the fog and spikes over the whole screen.
    SceneObject& image = root.CreateChild("Screen");
    engine::ui::RectOf(image).Stretch();
    auto& screen = image.AddComponent<engine::ui::Image>();
    // The image covers the whole screen and would otherwise take the touches meant for the
    // controls beneath it.
    screen.raycastTarget = false;
    screen.material = &material;
    return top;
}

void BattleHud::Build(SceneObject& canvas, float topBarHeight) {
    auto& waveCanvas = canvas.AddComponent<WaveCanvas>();
    // The canvas passed in should already carry a Canvas component, as it is only looked up here
    // and not added.
    waveCanvas._base = canvas.GetComponent<engine::ui::Canvas>();
    waveCanvas._top = &BuildHitOverlay(canvas);

    // The strip's column lies just past the right edge; its buttons slide in from there.
    SceneObject& strip =
        LayoutHelpers::Child(canvas, "Boosts", {1, 1},
                             {kOffer / 2, -topBarHeight - 10 - 1.5f * kSlot}, {kOffer, 3 * kSlot});
    // With a top bar of 80 the strip's centre is 246 below the canvas top and its height is 312,
    // so it starts at 90, which is 10 below the bar. Its height is exactly three rows of 104.
    auto& column = strip.AddComponent<engine::ui::VerticalLayoutGroup>();
    column.childAlignment = engine::ui::ChildAlignment::Top;
    // Rows keep their own size; forced expansion would spread the remaining ones over the strip
    // when another has gone.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    auto& view = strip.AddComponent<PeriodicBoostsView>();
    view.MinionSpawnTemplate.prefab = kDidozoOfferPrefab;
    view.MinionSpeedTemplate.prefab = kSpeedOfferPrefab;
    view.FreshRecruitsTemplate.prefab = kRecruitsOfferPrefab;
    // The controllers are added before the popups exist, so none of them can rely on a popup while
    // it is being added.
    strip.AddComponent<BoosterDidozoAidController>();
    strip.AddComponent<BoosterMinionSpeedController>();
    strip.AddComponent<FreshRecruitsController>();
    // These three have no offer button: with auto battle and no ads they are taken by
    // themselves, and the mana boost's badge shows its time.
    strip.AddComponent<BoosterManaRegenController>();
    strip.AddComponent<BoosterDropRateController>();
    strip.AddComponent<BoosterAutoCollectController>();

    // The strip's view holds the window objects, not the view components on them, hence the call
    // to object().
    view.MinionSpawnView =
        &BuildMessagePopup<BoosterDidozoAidView>(canvas, "DidozoAidPopup", "Didozo's aid", "")
             .object();
    view.MinionSpeedView =
        &BuildMessagePopup<BosterMinionSpeedView>(canvas, "MinionSpeedPopup", "Minion speed", "")
             .object();
    view.FreshRecruitsView = &BuildWheel(canvas).object();
    // The boosts view has no offer button for these three; their popups wait hidden for one.
    BuildMessagePopup<BosterManaRegenView>(canvas, "ManaRegenPopup", "Mana regeneration",
                                           "Mana flows {0}% faster for {1}.");
    BuildMessagePopup<BoosterDropRateView>(canvas, "DropRatePopup", "Loot drops",
                                           "Enemies drop {0}% more loot for {1}.");
    BuildMessagePopup<BoosterAutoCollectView>(canvas, "AutoCollectPopup", "Auto collect",
                                              "Loot is collected by itself for {0}.");

    SceneObject& buffs =
        LayoutHelpers::Child(canvas, "ActiveBuffs", {0, 1}, {70, -topBarHeight - 30}, {120, 100});
    auto& buffColumn = buffs.AddComponent<engine::ui::VerticalLayoutGroup>();
    // Two badges of 44 with this gap take 94 of the column's 100 units; a third would not fit.
    buffColumn.spacing = 6;
    buffColumn.childForceExpandWidth = buffColumn.childForceExpandHeight = false;
    buffColumn.childAlignment = engine::ui::ChildAlignment::TopLeft;
    auto& buffView = buffs.AddComponent<ActiveBuffsView>();
    buffView.MinionSpeedTemplate.prefab = kSpeedBuffPrefab;
    buffView.ManaRegenTemplate.prefab = kManaBuffPrefab;
}

}  // namespace dusk
