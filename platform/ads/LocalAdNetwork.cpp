#include "platform/ads/LocalAdNetwork.h"

#include <fmt/format.h>
#include <cmath>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

namespace dusk::platform {

namespace {

// Above every game canvas, the dialogs and the notification banner included.
constexpr int kOverlaySortingOrder = 30000;

// The installed mediation's step, when it is the local network. Installed once: the engine
// keeps its systems across process resets and the network in use can change.
void EnsureStep() {
    static const int id =
        engine::Engine::AddSystem(engine::FramePhase::BeginFrame, "LocalAdNetwork", [] {
            if (LocalAdNetwork* n = LocalAdNetwork::Installed()) n->Step();
        });
    (void)id;
}

engine::ui::RectTransform& Place(engine::SceneObject& o, engine::Vec2 anchor, engine::Vec2 at,
                                 engine::Vec2 size) {
    engine::ui::RectTransform& rt = engine::ui::RectOf(o);
    rt.anchorMin = rt.anchorMax = anchor;
    rt.sizeDelta = size;
    rt.SetAnchoredPosition(at);
    return rt;
}

engine::ui::Label& AddLabel(engine::SceneObject& o, const std::string& text, float size) {
    auto& label = o.AddComponent<engine::ui::Label>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAlign::Center;
    label.raycastTarget = false;
    return label;
}

}  // namespace

LocalAdNetwork::LocalAdNetwork() { EnsureStep(); }

LocalAdNetwork::~LocalAdNetwork() {
    if (engine::SceneObject* o = overlay_.get()) engine::Engine::DestroyNow(*o);
}

LocalAdNetwork* LocalAdNetwork::Installed() {
    return dynamic_cast<LocalAdNetwork*>(&AdMediation::Instance());
}

void LocalAdNetwork::Initialize() {
    if (initialized_) return;
    initPending_ = true;
}

void LocalAdNetwork::LoadRewardedAd(const std::string& adUnitId) {
    if (loading_ || loaded_) return;
    unit_ = adUnitId;
    loading_ = true;
    loadDoneAt_ = engine::Time::unscaledTime() + settings.loadSeconds;
}

bool LocalAdNetwork::IsRewardedAdReady(const std::string& adUnitId) const {
    return loaded_ && !playing_ && !showPending_ && adUnitId == unit_;
}

void LocalAdNetwork::ShowRewardedAd(const std::string& adUnitId) {
    if (playing_ || showPending_) return;
    unit_ = adUnitId;
    showPending_ = true;
}

MediationAdInfo LocalAdNetwork::Info(const std::string& adUnitId) const {
    return MediationAdInfo{adUnitId, kNetworkName, "local_rewarded", 0.01};
}

void LocalAdNetwork::Step() {
    // Every request made since the last step is answered here, on a later frame than its call;
    // a load asked for by this step's own answers (the reload after an ad) comes last.
    const double now = engine::Time::unscaledTime();
    if (initPending_) {
        initPending_ = false;
        initialized_ = true;
        Initialized.Raise();
    }
    if (showPending_) {
        showPending_ = false;
        const bool fail = !loaded_ || settings.failDisplays || failNextDisplays_ > 0;
        if (fail) {
            if (loaded_ && failNextDisplays_ > 0) --failNextDisplays_;
            RewardedAdFailedToDisplay.Raise(unit_, MediationError{-1, "the ad could not be shown"},
                                            Info(unit_));
        } else {
            loaded_ = false;
            playing_ = true;
            closeRequested_ = false;
            playStart_ = now;
            ShowOverlay();
            RewardedAdDisplayed.Raise(unit_, Info(unit_));
        }
    }
    if (playing_) {
        const double left = settings.playSeconds - (now - playStart_);
        if (engine::ui::Label* l = countdown_.get())
            l->text = left > 0 ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(left)))
                               : std::string("Reward earned: close the ad");
        // A scene load that took the overlay with it counts as a close.
        if ((settings.closeAtEnd && left <= 0) || !overlay_) closeRequested_ = true;
        if (closeRequested_) EndAd();
    }
    if (loading_ && now >= loadDoneAt_) {
        loading_ = false;
        if (settings.failLoads || failNextLoads_ > 0) {
            if (failNextLoads_ > 0) --failNextLoads_;
            RewardedAdLoadFailed.Raise(unit_, MediationError{204, "no fill"});
        } else {
            loaded_ = true;
            RewardedAdLoaded.Raise(unit_, Info(unit_));
        }
    }
}

void LocalAdNetwork::EndAd() {
    const double watched = engine::Time::unscaledTime() - playStart_;
    playing_ = false;
    closeRequested_ = false;
    if (engine::SceneObject* o = overlay_.get()) engine::Engine::Destroy(*o);
    overlay_ = nullptr;
    countdown_ = nullptr;
    const MediationAdInfo info = Info(unit_);
    if (watched >= settings.playSeconds)
        RewardedAdReceivedReward.Raise(unit_, MediationReward{"reward", 1}, info);
    RewardedAdHidden.Raise(unit_, info);
}

void LocalAdNetwork::ShowOverlay() {
    engine::Scene* scene = engine::Scenes::Active();
    if (!scene) return;
    engine::SceneObject& root = scene->CreateObject(kOverlayName);
    root.AddComponent<engine::ui::Canvas>().sortingOrder = kOverlaySortingOrder;
    root.AddComponent<engine::ui::GraphicRaycaster>();
    engine::ui::RectOf(root).Stretch();
    // Opaque and a raycast target: nothing under the ad takes a tap.
    auto& back = root.AddComponent<engine::ui::Image>();
    back.color = engine::Color::FromBytes(8, 6, 14, 245);

    engine::SceneObject& title = root.CreateChild("Title");
    Place(title, {0.5f, 0.5f}, {0, 120}, {480, 60});
    AddLabel(title, "<b>Advertisement</b>", 34);
    engine::SceneObject& body = root.CreateChild("Body");
    Place(body, {0.5f, 0.5f}, {0, 40}, {480, 80});
    AddLabel(body, "A word from the local ad network", 22);
    engine::SceneObject& count = root.CreateChild("Countdown");
    Place(count, {0.5f, 0.5f}, {0, -40}, {480, 50});
    countdown_ = &AddLabel(count, "", 24);

    engine::SceneObject& close = root.CreateChild("Close");
    Place(close, {1, 1}, {-60, -50}, {100, 56});
    close.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(70, 60, 90);
    close.AddComponent<engine::ui::Button>().onClick.Add(
        engine::Delegate<>::Of(root, [this] { Close(); }));
    engine::SceneObject& x = close.CreateChild("Label");
    engine::ui::RectOf(x).Stretch();
    AddLabel(x, "Close", 22);

    engine::Scenes::KeepAcrossLoads(root);
    overlay_ = &root;
}

}  // namespace dusk::platform
