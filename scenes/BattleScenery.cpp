#include "scenes/BattleScenery.h"

#include <fmt/format.h>

#include <functional>
#include <utility>
#include <vector>

#include "abilities/components/AutoAttackComponent.h"
#include "battle/buildings/DestroyDestructibles.h"
#include "battle/buildings/TargetDestructable.h"
#include "battle/buildings/TargetableBuilding.h"
#include "battle/components/ConfirmationController.h"
#include "battle/environment/BrokenBarricadeController.h"
#include "battle/environment/Debris.h"
#include "battle/environment/PlayOnce.h"
#include "battle/environment/RainController.h"
#include "battle/environment/ThunderController.h"
#include "battle/flow/ICampaignBattleContext.h"
#include "battle/flow/ManaSpenderView.h"
#include "battle/legacy/DidozoController.h"
#include "battle/maps/MapView.h"
#include "battle/maps/MapsController.h"
#include "battle/maps/TreeView.h"
#include "battle/misc/OutOfMapComponent.h"
#include "battle/misc/PositionRendererSorter.h"
#include "battle/misc/ZOrdering.h"
#include "battle/second_generation/FollowMinion.h"
#include "battle/second_generation/MapsControllerV2.h"
#include "battle/second_generation/TweenController.h"
#include "battle/second_generation/TweenExplosionController.h"
#include "battle/units/BattleEnemyController.h"
#include "battle/units/BattleMinionController.h"
#include "battle/units/BattleNecromancerController.h"
#include "battle/units/UnitPresentation.h"
#include "core/audio/WorldSpaceAudioSource.h"
#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/fx/TrailRenderer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Curves.h"
#include "engine/ui/RectTransform.h"
#include "inventory/ReskinDidozo.h"
#include "inventory/WardrobeSkin.h"
#include "ui/ConfirmationPrefab.h"
#include "ui/ConfirmationView.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec3;

// A map piece is as wide as the lane with the trees beside it, a little wider than the view.
constexpr float kPieceWidth = 9;
constexpr float kPieceHeight = 8;
constexpr int kGroundOrder = -120;  // under the grass tufts and the night light
constexpr int kPropOrder = kGroundOrder + 5;
// The square icon the ground and overlays draw with fills 466 of its 512 units.
constexpr float kSquareFill = 512.0f / 466.0f;

engine::SpriteRenderer& Sprite(SceneObject& parent, const std::string& name,
                               const std::string& sprite, Vec3 at, Vec3 scale, int order) {
    SceneObject& o = parent.CreateChild(name);
    o.transform().SetLocalPosition(at);
    o.transform().SetLocalScale(scale);
    auto& r = o.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = order;
    return r;
}

// A tree beside the lane: its shadow, trunk and top, remembered per sprite.
void Tree(SceneObject& content, Vec3 at, const std::string& top) {
    SceneObject& tree = content.CreateChild("Tree");
    tree.transform().SetLocalPosition(at);
    auto& view = tree.AddComponent<battle::TreeView>();
    view.shadowOffset = {0.1f, -0.45f, 0};
    view.trunkOffset = {0, -0.3f, 0};
    view.topOffset = {0, 0.15f, 0};
    auto& shadow = Sprite(tree, "Shadow", "MapTreeShadow", view.shadowOffset, {0.9f, 0.25f, 1},
                          kGroundOrder + 2);
    shadow.color = Color(1, 1, 1, 0.5f);
    view.shadow = &shadow;
    view.trunk =
        &Sprite(tree, "Trunk", "MapTreeTrunk", view.trunkOffset, {0.4f, 0.4f, 1}, kGroundOrder + 3);
    view.top = &Sprite(tree, "Top", top, view.topOffset, {1.1f, 1.1f, 1}, kGroundOrder + 4);
    // Tops of neighbouring trees overlap by their sprites' bottoms, measured once.
    view.top->object().AddComponent<battle::misc::PositionRendererSorter>().rendererToBeSorted =
        view.top.get();
    view.Capture();
}

struct PieceLook {
    const char* ground;
    const char* tree;
    std::vector<std::pair<const char*, Vec3>> props;  // sprite and place, beside the lane
    bool building = false;                            // a house on the lane (the start pieces)
};

// One map piece: the ground under "Container/Grass", the scenery under "Container/Content".
void BuildPiece(SceneObject& root, const PieceLook& look) {
    SceneObject& container = root.CreateChild("Container");
    SceneObject& grass = container.CreateChild("Grass");
    auto& ground = Sprite(grass, "Ground", look.ground, {},
                          {kPieceWidth * kSquareFill, kPieceHeight * kSquareFill, 1}, kGroundOrder);
    ground.color = Color(1, 1, 1, 0.85f);
    SceneObject& content = container.CreateChild("Content");
    for (float x : {-3.4f, 3.3f})
        for (float y : {-2.6f, 1.4f}) Tree(content, {x + (y > 0 ? 0.3f : 0), y, 0}, look.tree);
    // The props and the wandering Didozo share one order, sorted by their height against the
    // camera: a lower one stands in front of a higher one it overlaps.
    for (const auto& [sprite, at] : look.props)
        Sprite(content, sprite, sprite, at, {0.7f, 0.7f, 1}, kPropOrder)
            .object()
            .AddComponent<battle::misc::ZOrdering>();
    if (look.building) {
        SceneObject& house = engine::Prefabs::Instantiate(BattleScenery::kBuildingPrefab, &content);
        // The start piece's centre stands half a piece above the starting view's bottom.
        constexpr float kPieceCentre =
            BattleScenery::kCameraStartY - BattleScenery::kCameraSize + kPieceHeight / 2;
        house.transform().SetLocalPosition(
            {0.55f, BattleScenery::kBuildingHeight - kPieceCentre, 0});
    }
    auto& view = root.AddComponent<battle::MapView>();
    view.Capture();
    // The piece's footprint is the square the icon draws, not the icon's margin.
    view.grassBounds = {{-kPieceWidth / 2, -kPieceHeight / 2}, {kPieceWidth / 2, kPieceHeight / 2}};
}

// The house: a hit-counting building on its own physics layer (the units' searches never see
// it), a puff of dust when hit, and rubble and planks left where it stood.
void BuildHouse(SceneObject& root) {
    root.layer = engine::PhysicsLayers::NameToLayer("building");
    root.transform().SetLocalScale({0.8f, 0.8f, 1});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "House";
    sprite.sortingOrder = kGroundOrder + 6;
    auto& body = root.AddComponent<engine::CircleCollider>();
    body.radius = 0.45f;
    body.isTrigger = true;
    auto& building = root.AddComponent<battle::TargetableBuilding>();
    building.health = 12;
    building.damagedEffect.prefab = BattleScenery::kDamagedPrefab;
    building.damagedEffectInterval = 0.5;
    SceneObject& debris = root.CreateChild("Debris");
    debris.AddComponent<battle::Debris>().debris = {{BattleScenery::kDebrisPrefab},
                                                    {BattleScenery::kPlanksPrefab}};
}

void BuildDust(SceneObject& root) {
    root.transform().SetLocalScale({0.6f, 0.6f, 1});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "BuildingDust";
    sprite.sortingOrder = 40;
    auto& animator = root.AddComponent<engine::Animator>();
    animator.controller =
        &engine::Resources::Load<engine::AnimatorController>("battle/animators/BuildingHit");
    root.AddComponent<battle::PlayOnce>().animator = &animator;
    engine::Engine::Destroy(root, 1.0);  // one puff, then gone
}

void BuildRubble(SceneObject& root, const char* sprite, bool barricade) {
    root.transform().SetLocalPosition({0, -0.1f, 0});
    root.transform().SetLocalScale({0.7f, 0.7f, 1});
    auto& r = root.AddComponent<engine::SpriteRenderer>();
    r.sprite = sprite;
    r.sortingOrder = kGroundOrder + 6;
    if (barricade) root.AddComponent<battle::BrokenBarricadeController>();
    // The house comes down with a crumble, a sound of the field: silent under a full-screen
    // page, as every world sound.
    SceneObject& crumble = root.CreateChild("Crumble");
    crumble.SetActive(false);
    auto& sound = crumble.AddComponent<engine::AudioSource>();
    sound.SetClip("BuildingCrumbleSFX");
    sound.outputGroup = "SFX";
    sound.playOnAwake = true;
    crumble.AddComponent<WorldSpaceAudioSource>();
    crumble.SetActive(true);
}

void BuildToken(SceneObject& root) {
    root.transform().SetLocalScale({0.35f, 0.35f, 1});
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "FreshRecruits";
    sprite.sortingOrder = 60;
    auto& token = root.AddComponent<combat_v2::TweenController>();
    token.HorizontalOffsetCurve = engine::AnimationCurve::Linear(0, 0, token.Duration, 1);
}

const std::vector<std::pair<std::string, PieceLook>>& Pieces() {
    static const std::vector<std::pair<std::string, PieceLook>> pieces = {
        {"StartDirt", {"MapGround_Dirt", "MapTreeTop", {{"MapRock", {-2.2f, -1.2f, 0}}}, true}},
        {"StartStone",
         {"MapGround_Stone", "MapTreeTopOak", {{"MapWall", {-2.3f, -0.6f, 0}}}, true}},
        {"Forest1", {"MapGround_Forest", "MapTreeTop", {{"MapRock", {2.4f, 0.2f, 0}}}}},
        {"Forest2", {"MapGround_Forest", "MapTreeTopOak", {{"MapRock", {-2.5f, 2.8f, 0}}}}},
        {"Village1",
         {"MapGround_Village",
          "MapTreeTopOak",
          {{"MapHut", {2.5f, -0.8f, 0}}, {"MapFence", {-2.3f, 2.2f, 0}}}}},
        {"Village2",
         {"MapGround_Village",
          "MapTreeTop",
          {{"MapFence", {2.3f, 2.6f, 0}}, {"MapHut", {-2.6f, -1.6f, 0}}}}},
        {"Barracks1",
         {"MapGround_Barracks",
          "MapTreeTop",
          {{"MapFence", {2.4f, 0.6f, 0}}, {"MapTower", {-2.5f, -1.0f, 0}}}}},
        {"Fortress1",
         {"MapGround_Stone",
          "MapTreeTopOak",
          {{"MapWall", {2.4f, -0.4f, 0}}, {"MapTower", {-2.4f, 2.4f, 0}}}}},
    };
    return pieces;
}

// A melee minion's reach for buildings: its auto attack's area, looked through every 30th
// frame. Shots hit what they touch, and no shot meets the buildings' layer: a ranged minion
// given a building would aim at it for ever, so only those that strike by hand take them.
void AddBuildingReach(SceneObject& unit) {
    if (!unit.GetComponent<battle::BattleMinionController>()) return;
    SceneObject* reach = unit.Find("Abilities/AutoAttack");
    auto* area = reach ? reach->GetComponent<engine::CircleCollider>() : nullptr;
    const auto* attack = reach ? reach->GetComponent<battle::AutoAttackComponent>() : nullptr;
    if (!area || !attack || !attack->projectile.empty()) return;
    auto& look = reach->AddComponent<battle::TargetDestructable>();
    look.collider = area;
    look.layerMask = engine::PhysicsLayers::GetMask({"building"});
}

// A unit that leaves the battlefield is sent back to a spawn point of its side. The walls keep
// every unit on the lane, so in a fought battle this never acts (and draws no random number).
void AddOutOfMap(SceneObject& unit) {
    if (unit.GetComponent<battle::BattleNecromancerController>()) return;  // on its stand
    const bool minion = unit.GetComponent<battle::BattleMinionController>() != nullptr;
    if (!minion && !unit.GetComponent<battle::BattleEnemyController>()) return;
    auto& out = unit.AddComponent<battle::misc::OutOfMapComponent>();
    out.type = minion ? battle::misc::SpawnType::Minion : battle::misc::SpawnType::Enemy;
    out._collider = unit.GetComponent<engine::CircleCollider>();
    out._rigidbody = unit.GetComponent<engine::Rigidbody>();
}

// The weather over the field, riding on the camera: a rain veil and the lightning's flash.
void AddWeather(SceneObject& camera) {
    SceneObject& rain = camera.CreateChild("Rain");
    rain.SetActive(false);
    rain.transform().SetLocalPosition({0, 0, 1});
    auto& veil =
        Sprite(rain, "Veil", "RainVeil", {}, {kPieceWidth * kSquareFill, 16 * kSquareFill, 1}, 45);
    veil.color = Color(1, 1, 1, 0.16f);
    rain.AddComponent<battle::RainController>().renderer = &veil;
    // Drops scattered over the view: they come and go with the rain.
    for (int i = 0; i < 12; ++i) {
        const float x = -3.6f + 2.4f * static_cast<float>(i % 4);
        const float y = -6 + 4.2f * static_cast<float>(i / 4) + (i % 2 ? 1.2f : 0);
        Sprite(rain, fmt::format("Drops{}", i), "RainDrops", {x, y, 0}, {1.1f, 1.1f, 1}, 46).color =
            Color(1, 1, 1, 0.3f);
    }
    rain.SetActive(true);

    SceneObject& flash = camera.CreateChild("Lightning");
    flash.SetActive(false);
    flash.transform().SetLocalPosition({0, 0, 1});
    auto& sky = Sprite(flash, "Flash", "ThunderFlash", {},
                       {kPieceWidth * kSquareFill, 16 * kSquareFill, 1}, 47);
    // The flash's alpha runs to 1: the sprite shader's opacity keeps it a flash, not a white-out.
    engine::MaterialPropertyBlock block;
    block.SetFloat("_Opacity", 0.45f);
    sky.SetPropertyBlock(block);
    flash.AddComponent<battle::ThunderController>().renderer = &sky;
    flash.SetActive(true);
}

// The ground: the start piece at the bottom of the view and the pieces the camera climbs to.
// A campaign battle lays the stage's kingdom and environment; the other battles (tombs,
// endless) the second generation's controller, from the environment of their own context.
void AddMaps(SceneObject& root, SceneObject& camera, bool campaign) {
    SceneObject* background = root.Find("Background");
    SceneObject& container = (background ? *background : root).CreateChild("Maps");
    SceneObject& holder = root.CreateChild("MapsController");
    holder.SetActive(false);
    if (campaign) {
        auto& maps = holder.AddComponent<battle::MapsController>();
        maps.cameraTransform = &camera;
        maps.mapContainer = &container;
    } else {
        auto& maps = holder.AddComponent<combat_v2::MapsControllerV2>();
        maps.cameraTransform = &camera;
        maps.mapContainer = &container;
        maps.kingdom = 0;
    }
    holder.SetActive(true);
}

// Over the minions' summon line nothing may stand: a building placed there is swept away.
void AddSummonClearing(SceneObject& root) {
    SceneObject* area = root.Find("MinionSpawnArea");
    if (!area) return;
    SceneObject& sweep = area->CreateChild("ClearBuildings");
    auto& box = sweep.AddComponent<engine::BoxCollider>();
    box.isTrigger = true;
    if (const auto* spawn = area->GetComponent<engine::BoxCollider>()) box.size = spawn->size;
    sweep.layer = engine::PhysicsLayers::NameToLayer("range");
    auto& clear = sweep.AddComponent<battle::DestroyDestructibles>();
    clear.layerMask = engine::PhysicsLayers::GetMask({"building"});
    clear.effect.prefab = BattleScenery::kDamagedPrefab;
}

// Didozo dressed as its worn skin: the event skins burn with a flame behind it and leave a trail
// as it walks; the plain one shows neither.
void AddDidozoLooks(SceneObject& didozo, engine::SpriteRenderer& sprite) {
    SceneObject& flameObject = didozo.CreateChild("Flame");
    flameObject.transform().SetLocalPosition({0, 0.15f, 0});
    flameObject.transform().SetLocalScale({1.2f, 1.2f, 1});
    auto& flame = flameObject.AddComponent<engine::SpriteRenderer>();
    flame.sprite = "Status_Burn";
    flame.sortingOrder = kPropOrder - 1;
    flame.SetEnabled(false);
    SceneObject& trailObject = didozo.CreateChild("Trail");
    auto& trail = trailObject.AddComponent<engine::TrailRenderer>();
    trail.time = 0.6f;
    trail.startWidth = 0.25f;
    trail.sortingOrder = kPropOrder - 1;
    trail.SetEnabled(false);

    auto& looks = didozo.AddComponent<ReskinDidozo>();
    looks.sprite = &sprite;
    looks.flame = &flame;
    looks.trail = &trail;
    struct Look {
        const char* skin;
        const char* flame;  // empty: no flame
        Color flameColor;
        const char* trail;  // empty: no trail
        Color trailStart;
    };
    static const Look kLooks[] = {
        {"Wardrobe/Skins/Didozo", "", Color::White(), "", Color::White()},
        {"Wardrobe/Skins/Halloween Didozo", "Didozo/Flame", Color::FromBytes(255, 140, 40),
         "Didozo/Trail", Color::FromBytes(255, 120, 30)},
        {"Wardrobe/Skins/Christmas Didozo", "Didozo/Flame", Color::FromBytes(150, 210, 255),
         "Didozo/Trail", Color::FromBytes(230, 245, 255)},
    };
    for (const Look& look : kLooks) {
        ReskinDidozo::SkinStruct entry;
        entry.WardrobeSkin = &engine::Resources::Load<WardrobeSkin>(look.skin);
        if (*look.flame)
            entry.FlameMaterial = &engine::Resources::Load<engine::Material>(look.flame);
        entry.FlameColor = look.flameColor;
        if (*look.trail)
            entry.TrailMaterial = &engine::Resources::Load<engine::Material>(look.trail);
        entry.TrailColor[0] = look.trailStart;
        entry.TrailColor[1] = Color(look.trailStart.r, look.trailStart.g, look.trailStart.b, 0);
        looks.Skins.push_back(entry);
    }
}

// The Didozo wandering about a point beside the lane, out of the fight.
void AddDidozo(SceneObject& root) {
    SceneObject& post = root.CreateChild("DidozoPost");
    post.transform().SetLocalPosition({-3.1f, 3.2f, 0});
    SceneObject& didozo = post.CreateChild("Didozo");
    didozo.transform().SetLocalScale({0.55f, 0.55f, 1});
    auto& sprite = didozo.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = "Didozo";
    sprite.color = Color(1, 1, 1, 0.8f);
    sprite.sortingOrder = kPropOrder;
    didozo.SetActive(false);
    AddDidozoLooks(didozo, sprite);
    // It walks among the props: sorted against them by its height as it goes.
    didozo.AddComponent<battle::misc::ZOrdering>();
    auto& wander = didozo.AddComponent<DidozoController>();
    wander.MoveSpeed = 0.6f;
    wander.XMinRange = -0.5f;
    wander.XMaxRange = 0.6f;
    wander.YMinRange = -1.2f;
    wander.YMaxRange = 1.2f;
    wander.WaitMin = 0.5f;
    wander.WaitMax = 2;
    wander.Target = &post;
    didozo.SetActive(true);
}

// The recruit burst the summon cards fly their refilled recruits with.
void AddRecruitBurst(engine::Scene& scene, SceneObject& root) {
    auto& burst =
        root.CreateChild("RecruitBurst").AddComponent<combat_v2::TweenExplosionController>();
    burst.tweenTemplate.prefab = BattleScenery::kTokenPrefab;
    burst.steps = 5;
    burst.explosionRadius = 0.8f;
    for (SceneObject* o : scene.roots())
        for (auto* card : o->GetComponentsInChildren<battle::ManaSpenderView>(true))
            card->explosionController = &burst;
}

}  // namespace

std::string BattleScenery::MapPrefab(const std::string& name) { return "battle/maps/" + name; }

void BattleScenery::Register() {
    engine::Prefabs::Register(kBuildingPrefab, BuildHouse);
    engine::Prefabs::Register(kDamagedPrefab, BuildDust);
    engine::Prefabs::Register(kDebrisPrefab,
                              [](SceneObject& o) { BuildRubble(o, "Rubble", false); });
    engine::Prefabs::Register(kPlanksPrefab,
                              [](SceneObject& o) { BuildRubble(o, "Planks", true); });
    engine::Prefabs::Register(kTokenPrefab, BuildToken);
    for (const auto& [name, look] : Pieces())
        engine::Prefabs::Register(MapPrefab(name),
                                  [look = look](SceneObject& o) { BuildPiece(o, look); });
    // Every battle unit gets its presentation; minions also their reach for buildings.
    auto shown = *battle::UnitPresentation::Decorate;
    *battle::UnitPresentation::Decorate = [shown](SceneObject& unit) {
        if (shown) shown(unit);
        AddBuildingReach(unit);
        AddOutOfMap(unit);
    };
}

void BattleScenery::Build(engine::Scene& scene, engine::ConfigAsset* context, SceneObject& camera,
                          SceneObject& root, SceneObject& canvas) {
    auto& follow = camera.AddComponent<combat_v2::FollowMinion>();
    follow.followType = combat_v2::FollowType::MAX;
    follow.offset = kFollowOffset;
    follow.smoothTime = 0.6f;
    AddWeather(camera);
    AddMaps(root, camera, dynamic_cast<battle::ICampaignBattleContext*>(context) != nullptr);
    AddSummonClearing(root);
    AddDidozo(root);
    AddRecruitBurst(scene, root);
    // The scene's own question dialog, closed until a control asks.
    SceneObject& dialog = canvas.CreateChild("BattleQuestion");
    engine::ui::RectOf(dialog).Stretch();
    auto& question = dialog.AddComponent<battle::ConfirmationController>();
    question.view = &BuildConfirmationView(dialog, [] { battle::ConfirmationController::Close(); });
}

}  // namespace dusk
