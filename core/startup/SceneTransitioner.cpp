/*
 * Drives each scene change as a chain of coroutines that passes through the loading scene. The
 * static entry points forward to the one kept instance, where LoadSceneByIndex records the origin
 * and target and starts SceneTransition. That routine covers the screen, loads the loading scene
 * and hands over to either the full chain or the fast track. Both re-load the managers and wait
 * for a login, and they normally end in Complete, which uncovers the target. The steps share the
 * two scene index members rather than passing them along, and they wait by polling once per frame.
 */
#include "core/startup/SceneTransitioner.h"

#include <string>
#include <utility>

#include "core/audio/AudioManager.h"
#include "core/config/RemoteConfigurationManager.h"
#include "core/save/DataManager.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/IConnectionStatus.h"
#include "core/startup/IPlayerLogin.h"
#include "core/startup/IStageProgress.h"
#include "core/startup/ITutorialBattle.h"
#include "core/startup/SceneIndices.h"
#include "core/startup/UpdateController.h"
#include "core/time/DateTimeManager.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "platform/app/OnlineServices.h"
#include "platform/remote/RemoteConfig.h"

namespace dusk {

namespace {

// The text is formatted first and then passed as an argument, so braces inside a scene name or
// error are not read as placeholders.
template <class... A>
void Note(fmt::format_string<A...> f, A&&... a) {
    engine::Log::Info("<color=green>SceneTransitioner: {}</color>",
                      fmt::format(f, std::forward<A>(a)...));
}

// Gives -1 when no scene is active, which equals none of the scene constants, so tests such as the
// boot scene check simply fail.
int ActiveIndex() {
    engine::Scene* s = engine::Scenes::Active();
    return s ? s->buildIndex() : -1;
}

std::string SceneName(int buildIndex) {
    engine::Scene* s = engine::Scenes::ByBuildIndex(buildIndex);
    return s ? s->name() : "?";
}

platform::ConfigRequestStatus RequestStatus() {
    return platform::RemoteConfigService::Instance().requestStatus();
}

bool RequestPending() { return RequestStatus() == platform::ConfigRequestStatus::Pending; }

// An empty reference is skipped, so a transition also runs without a splash or popup assigned.
void SetActive(const engine::Ref<engine::SceneObject>& object, bool active) {
    if (engine::SceneObject* o = object.get()) o->SetActive(active);
}

// This build has no memory collector: the collection when leaving the campaign battle and the
// collector's manual mode during it have nothing to act on.
void CollectMemory() {}
void SetMemoryCollectorManual(bool /*manual*/) {}

// Without a login front nothing starts and nobody is ever logged in.
void Login(bool loadCloud) {
    if (IPlayerLogin* login = IPlayerLogin::Registered()) login->Login(loadCloud);
}

bool LoggedIn() {
    IPlayerLogin* login = IPlayerLogin::Registered();
    return login && login->LoggedIn();
}

}  // namespace

// --- static entry points --------------------------------------------------------------------

void SceneTransitioner::LoadScene(int sceneIndex, bool forceCloud) {
    if (SceneTransitioner* t = Instance()) t->LoadSceneByIndex(sceneIndex, forceCloud);
}

void SceneTransitioner::Reload() {
    if (SceneTransitioner* t = Instance()) t->LoadSceneByIndex(ActiveIndex(), false);
}

// The index is copied into the call before LoadSceneByIndex overwrites the member. After going
// from 1 to 2, Back leads to 1, and a second Back leads to 2 again.
void SceneTransitioner::Back() {
    if (SceneTransitioner* t = Instance()) t->LoadSceneByIndex(t->_currentSceneIndex, false);
}

// --- lifecycle ------------------------------------------------------------------------------

void SceneTransitioner::OnCreate() {
    Behaviour::OnCreate();
    // The first instance wins: a later one destroys itself and returns before it can replace the
    // reference or be kept across loads.
    if (*_instance && _instance->get() != this) {
        engine::Engine::Destroy(*this);
        return;
    }
    *_instance = this;
    engine::Scenes::KeepAcrossLoads(object());
    // A clock that already exists is reused; otherwise one is made in the kept scene, so that it
    // outlives scene changes.
    if (!engine::Engine::FindObjectOfType<DateTimeManager>(true)) {
        engine::SceneObject& clock = engine::Scenes::KeptScene().CreateObject("DateTimeManager");
        clock.AddComponent<DateTimeManager>();
    }
}

void SceneTransitioner::OnStart() {
    Behaviour::OnStart();
    StartRoutine(StartUp(), "StartUp");
}

engine::Routine<> SceneTransitioner::StartUp() {
    // Screen sleep and the frame rate are the desktop's own business: nothing to set here.
    Note("started in scene {} ({})", ActiveIndex(), SceneName(ActiveIndex()));
    if (platform::OnlineServices::State() == platform::ServicesState::Uninitialized) {
        platform::InitializationOptions options;
        options.environmentName = environment;
        const platform::Operation<> init = platform::OnlineServices::Initialize(options);
        while (!init.IsDone()) co_await engine::NextFrame();
        // A failed initialisation is only logged, and start-up goes on to the transition below.
        if (init.Failed())
            engine::Log::Error("<color=red>SceneTransitioner: online services failed: {}</color>",
                               init.Error());
        else
            Note("online services ready in \"{}\"", platform::OnlineServices::EnvironmentName());
    }
    // Going from 0 to 1 changes the scene, so this takes the full chain. Starting in any other
    // scene begins no transition here.
    if (autoTransition && ActiveIndex() == kBootScene) LoadScene(kMainScene, false);
}

// --- transitions ----------------------------------------------------------------------------

void SceneTransitioner::LoadSceneByIndex(int sceneIndex, bool forceCloud) {
    _currentSceneIndex = ActiveIndex();
    _nextSceneIndex = sceneIndex;
    // Reloading scene 1 from scene 1 is a fast track, but with forceCloud set the same request
    // runs the full chain, including the saves and the cloud login.
    const bool fastTrack = !forceCloud && sceneIndex == _currentSceneIndex;
    Note("scene {} -> {} ({})", _currentSceneIndex, _nextSceneIndex,
         fastTrack ? "fast track" : "full chain");
    StartRoutine(SceneTransition(fastTrack), "SceneTransition");
}

engine::Routine<> SceneTransitioner::SceneTransition(bool fastTrack) {
    engine::Tweens::CancelEverything();
    SetActive(splash, true);
    engine::Time::SetScale(1);
    auto loading = engine::Scenes::LoadAsync(kLoadingScene);
    while (!loading->isDone) co_await engine::NextFrame();
    Note("loading scene ready");
    // Tests the recorded origin, since the loading scene has been loaded by now.
    if (_currentSceneIndex == kCampaignBattleScene) CollectMemory();
    if (fastTrack)
        StartRoutine(OnTempSceneActivatedFastTrack(), "OnTempSceneActivatedFastTrack");
    else
        StartRoutine(OnTempSceneActivated(), "OnTempSceneActivated");
}

void SceneTransitioner::LoadManagers() {
    engine::Time::SetScale(1);
    for (const auto& manager : SSMList)
        if (ScriptableSingletonManagerBase* m = manager.get()) m->InternalLoad();
}

bool SceneTransitioner::Connected(const SceneTransitioner& self) {
    // Without a watchdog nobody could ever report a connection: nothing to wait for.
    const auto* c = dynamic_cast<const IConnectionStatus*>(self._connectionController.get());
    // The cast also gives null for a component that does not implement IConnectionStatus, so that
    // counts as connected too.
    return !c || c->isConnected();
}

engine::Routine<> SceneTransitioner::OnTempSceneActivated() {
    LoadManagers();

    while (!Connected(*this)) co_await engine::NextFrame();

    RemoteConfigurationManager::FetchRemote();
    while (!RemoteConfigurationManager::IsReady()) co_await engine::NextFrame();
    while (RequestPending()) co_await engine::NextFrame();
    // Only a pending request holds the chain; one that ended without success is logged here and
    // the chain continues.
    Note("remote configuration {}", platform::ToString(RequestStatus()));

    // Leaving here keeps the splash and the loading scene up, with no save loaded and no login
    // started.
    if (UpdateController* update = _updateController.get(); update && update->ShouldUpdate()) {
        Note("a forced update is due: the chain stops here");
        co_return;
    }

    if (DataManager* store = DataManager::Instance()) co_await store->LoadRoutine();
    Note("saves loaded");
    co_await engine::NextFrame();

    // Must come after the saves are loaded: until then the flag holds its default of false, and a
    // player who had already agreed would be asked again.
    if (!SettingsManager::AgreementAccepted()) {
        co_await WaitForAgreement();
        co_await engine::NextFrame();
    }

    Login(true);
    while (!LoggedIn()) co_await engine::NextFrame();
    co_await engine::NextFrame();

    // With 0 stages cleared, a request for scene 1 goes to the tutorial battle, while a request
    // for scene 5 loads normally. Get throws std::logic_error when no progress source is
    // registered.
    if (IStageProgress::Get().StagesCleared() != 0 || _nextSceneIndex == TUTORIAL_SCENE_INDEX) {
        auto target = engine::Scenes::LoadAsync(_nextSceneIndex, engine::LoadMode::Additive);
        co_await Complete(std::move(target));
    } else {
        // Complete does not run on this path, so this routine leaves the splash and the loading
        // scene in place.
        Note("a new player: the tutorial battle comes first");
        // Without the tutorial's code there is no battle to enter.
        if (ITutorialBattle* tutorial = ITutorialBattle::Registered())
            StartRoutine(tutorial->EnterBattle(), "EnterBattle");
    }
}

engine::Routine<> SceneTransitioner::OnTempSceneActivatedFastTrack() {
    auto target = engine::Scenes::LoadAsync(_nextSceneIndex, engine::LoadMode::Additive);
    // Lets the target load alongside the managers and the login, but holds back its activation
    // until both are through.
    target->allowActivation = false;
    LoadManagers();

    while (!RemoteConfigurationManager::IsReady()) co_await engine::NextFrame();
    // A configuration fetched successfully earlier is reused, so the connection is waited for only
    // when a new fetch is needed.
    if (RequestStatus() != platform::ConfigRequestStatus::Success) {
        while (!Connected(*this)) co_await engine::NextFrame();
        RemoteConfigurationManager::FetchRemote();
        while (RequestPending()) co_await engine::NextFrame();
    }

    Login(false);
    while (!LoggedIn()) co_await engine::NextFrame();

    // Has to precede Complete, which waits for the load operation to finish.
    target->allowActivation = true;
    co_await Complete(std::move(target));
}

engine::Routine<> SceneTransitioner::WaitForAgreement() {
    Note("waiting for the terms agreement");
    // The wait ends when the setting itself turns true, whoever sets it; closing the popup alone
    // does not release the chain.
    SetActive(agreementPopup, true);  // a popup shows by activating its object
    while (!SettingsManager::AgreementAccepted()) co_await engine::NextFrame();
    Note("terms accepted");
    SetActive(agreementPopup, false);
}

engine::Routine<> SceneTransitioner::Complete(std::shared_ptr<engine::SceneOperation> target) {
    while (!target->isDone) co_await engine::NextFrame();
    // Unloaded only once the target is done, because the target was loaded additively beside it.
    // The splash goes last and covers the swap.
    if (engine::Scene* loading = engine::Scenes::ByBuildIndex(kLoadingScene)) {
        auto unload = engine::Scenes::UnloadAsync(*loading);
        while (!unload->isDone) co_await engine::NextFrame();
    }
    engine::Time::SetScale(1);
    AudioManager::UnMuteSfx();
    SetMemoryCollectorManual(_nextSceneIndex == kCampaignBattleScene);
    SetActive(splash, false);
    Note("scene {} ({}) shown", _nextSceneIndex, SceneName(_nextSceneIndex));
}

}  // namespace dusk
