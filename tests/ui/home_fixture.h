#pragma once
// The home screen built by the game's own builder, run headless.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "core/scenes/HomeScreen.h"
#include "engine/Application.h"
#include "engine/Scenes.h"
#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "tests/support/EngineTest.h"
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

    // The positions of the tabs that are on.
    static std::vector<int> TabsOn() {
        std::vector<int> on;
        for (int i = 0; i < static_cast<int>(Gui().MenuToggles.size()); ++i)
            if (Tab(i).isOn()) on.push_back(i);
        return on;
    }
};

}  // namespace dusk::test
