#pragma once
// The home screen built by the game's own builder, run headless.
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/components/TargetableComponent.h"
#include "core/time/DateTimeManager.h"
#include "core/units/TargetLookup.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "engine/Application.h"
#include "engine/Display.h"
#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/InputScript.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/InventoryManager.h"
#include "scenes/Game.h"
#include "scenes/HomeScreen.h"
#include "tests/support/EngineTest.h"
#include "tests/support/FirstStart.h"
#include "tests/support/Screenshot.h"
#include "ui/GUIManager.h"

namespace dusk::test {

// A data folder of the test's own, so the screen's save pump never writes the player's saves.
class DataFolderTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        static std::atomic<int> counter{0};
        dir = std::filesystem::temp_directory_path() /
              ("dusk_home_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        oldDir = engine::Application::dataDirOverride;
        engine::Application::dataDirOverride = dir.string();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::Application::dataDirOverride = oldDir;
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    std::string oldDir;

    // --- the home screen's objects
    static GUIManager& Gui() { return *GUIManager::Instance(); }

    static engine::SceneObject& Object(const std::string& path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        if (!o) throw std::runtime_error("no object " + path);
        return *o;
    }
    template <class T>
    static T& Get(const std::string& path) {
        T* c = Object(path).GetComponent<T>();
        if (!c) throw std::runtime_error("no component on " + path);
        return *c;
    }
    static std::string PagePath(const std::string& page) {
        return "HomeCanvas/Pages/Content/" + page;
    }
    static engine::ui::Toggle& Tab(int position) { return *Gui().MenuToggles.at(position); }
    // The bag settings of a completed fetch: without them the card bag is at its last level
    // and its upgrade button cannot be pressed.
    static void AllowBagUpgrades() {
        ASSERT_NE(InventoryManager::Instance(), nullptr);
        ASSERT_TRUE(InventoryManager::Instance()->ReadBagSettings(
            R"({"cards": {"size": 50, "growth": 10, "cost": 200, "max": 10},
                "fragments": {"size": 60, "summonRequirements": [10, 20, 40, 80, 160],
                              "summonRates": [62, 28, 8, 2]}})"));
    }

    // The positions of the tabs that are on.
    static std::vector<int> TabsOn() {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(Gui().MenuToggles.size()); ++i)
            if (Tab(i).isOn()) on.push_back(i);
        return on;
    }
};

class HomeTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        engine::Scenes::Register(1, "Main", HomeScreen::Build);
        engine::Scenes::Load(1);
        RunFrames(2);
        ASSERT_NE(GUIManager::Instance(), nullptr);
    }
};

inline constexpr const char* kPile = "HomeCanvas/Pages/Content/CampaignPage/IncomePile";

// The whole game from the boot scene, headless, as the app runs it.
class GameRunTest : public DataFolderTest {
  protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Nothing answers network time on the loopback address: the device clock is used, and
        // the test moves it. Seeded, the platform's answers come at the next frame.
        ::setenv("DUSK_NTP_SERVER", "127.0.0.1", 1);
        oldSeed = engine::Application::seed;
        oldHeadless = engine::Application::headless;
        engine::Application::seed = 1;
        engine::Application::headless = true;
        display = engine::MakeHeadlessDisplay(1.0 / 60.0);
    }
    void TearDown() override {
        engine::Application::seed = oldSeed;
        engine::Application::headless = oldHeadless;
        ::unsetenv("DUSK_NTP_SERVER");
        DataFolderTest::TearDown();
    }

    void Frame() {
        ++frame;
        if (script) script->Step(frame);
        display->PumpEvents();
        engine::Engine::Get().Frame(display->NextDelta());
        display->Present();
    }
    // Frames until `done` holds; false after `limit` frames.
    bool RunUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            Frame();
        }
        return done();
    }
    // Every living enemy falls at once; called each frame, the waves end as they come.
    static void KillEnemies() {
        std::vector<battle::ITargetable*> all;
        for (auto& [id, e] : battle::misc::TargetLookup::Enemies())
            if (e.target && e.target->Health() > 0) all.push_back(e.target.get());
        for (battle::ITargetable* t : all) t->ForceKill();
    }
    void RunFor(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) Frame();
    }
    // Runs `lines` as a script from the next frame, then lets the screen settle.
    void Play(const std::string& lines) {
        script = engine::InputScript::Parse(lines);
        frame = 0;
        ASSERT_TRUE(RunUntil([this] { return script->finished(); }, 200)) << lines;
        ASSERT_FALSE(script->failed()) << script->error();
        RunFor(0.5);
    }

    void Tap(const std::string& path) { Play("tap-object " + path); }
    // A tap inside a battle, where the game may stand still under a screen.
    void TapNow(const std::string& path) {
        ASSERT_NE(engine::InputScript::FindPath(path), nullptr) << path;
        script = engine::InputScript::Parse("tap-object " + path);
        frame = 0;
        Frame();
        Frame();
    }
    static bool Active(const std::string& path) {
        engine::SceneObject* o = engine::InputScript::FindPath(path);
        return o && o->activeInTree();
    }
    static bool InScene(int index) {
        engine::Scene* s = engine::Scenes::Active();
        return s && s->buildIndex() == index;
    }

    // Writes the current frame to `name` in $DUSK_SHOT_DIR (or the temporary folder).
    void SaveShot(const char* name) { ::dusk::test::SaveShot(*display, name); }

    static constexpr int kFirstStartFrames = 12000;
    // Boots the game and waits for the home screen with its economy ready. A first start
    // (`acceptTerms`) plays the first tutorial battle with the mouse: its steps, then auto
    // battle to the end, fought again until won. With `finishTutorials` the home screen then
    // belongs to a player who has gone through the other tutorials too (see FinishTutorials);
    // runs about the first session itself pass false and play them.
    void Start(bool acceptTerms, bool finishTutorials = true) {
        frame = 0;
        FirstBattleEnd end(DUSK_FIXTURES_DIR);
        script.reset();
        // Every start asks for the login; a first start asks for the terms before it.
        script = engine::InputScript::Load(
            std::string(DUSK_FIXTURES_DIR) +
            (acceptTerms ? "/startup/first_battle_start.txt" : "/startup/choose_guest.txt"));
        RegisterGame();
        engine::Scenes::Load(kBootScene);
        ASSERT_TRUE(RunUntil(
            [this, acceptTerms, &end] {
                if (acceptTerms && InScene(5)) end.Step(script, frame);
                engine::Scene* active = engine::Scenes::Active();
                IncomeSystem* income = IncomeSystem::Instance();
                return active && active->buildIndex() == kMainScene && IdleManager::IsReady() &&
                       DateTimeManager::IsReady() && income && income->Loaded() &&
                       engine::InputScript::FindPath(kPile);
            },
            acceptTerms ? kFirstStartFrames : 3000))
            << "the home screen never became ready";
        ASSERT_FALSE(script && script->failed()) << script->error();
        script.reset();
        if (acceptTerms && finishTutorials) FinishTutorials();
        // The splash goes and the menu shows its page.
        RunFor(0.5);
    }

    static DateTimeManager& Clock() {
        auto* clock = engine::Engine::FindObjectOfType<DateTimeManager>(true);
        if (!clock) throw std::runtime_error("no network clock");
        return *clock;
    }
    static void AdvanceClock(double hours) {
        const DateTime later =
            DateTimeManager::UtcNow() + std::chrono::duration_cast<Ticks>(
                                            std::chrono::duration<double, std::ratio<3600>>(hours));
        Clock().SetTime(DateTimeManager::ToTicks(later));
    }
    // A scripted tap at the centre of `o`, for objects a path cannot name (pooled rows).
    void TapCentre(engine::SceneObject& o) {
        const engine::Vec2 c = engine::Screen::ToPixel(engine::ui::RectOf(o).ScreenCenter());
        Play("tap " + std::to_string(static_cast<int>(c.x)) + " " +
             std::to_string(static_cast<int>(c.y)));
    }
    // A scripted tap at the pile's centre, in screen pixels.
    void TapPile() {
        const engine::Vec2 c = engine::Screen::ToPixel(
            engine::ui::RectOf(*engine::InputScript::FindPath(kPile)).ScreenCenter());
        script = engine::InputScript::Parse("tap " + std::to_string(static_cast<int>(c.x)) + " " +
                                            std::to_string(static_cast<int>(c.y)));
        frame = 0;
    }

    static std::map<CurrencyType, double> Balances() {
        return {{CurrencyType::Nether, IdleManager::SoftCurrency()},
                {CurrencyType::Souls, IdleManager::AscensionCurrency()},
                {CurrencyType::Blood, IdleManager::PremiumCurrency()},
                {CurrencyType::Hearts, IdleManager::ReliquaryCurrency()}};
    }
    std::filesystem::path SaveFile(const std::string& key) const { return dir / "Saves" / key; }
    // Writes the frame to `name` in $DUSK_SHOT_DIR (or the temporary folder).
    void Shot(const char* name) const { ::dusk::test::SaveShot(*display, name, 10000); }

    std::unique_ptr<engine::Display> display;
    std::optional<engine::InputScript> script;
    uint64_t frame = 0;
    std::optional<uint64_t> oldSeed;
    bool oldHeadless = false;
};

}  // namespace dusk::test
