#include "tests/support/EngineTest.h"

#include "engine/Log.h"
#include "engine/Scenes.h"

namespace dusk::test {

void EngineTest::SetUp() {
    engine::Log::SetEcho(false);
    engine::Engine::Get().Reset();
}

void EngineTest::TearDown() { engine::Engine::Get().Reset(); }

void EngineTest::RunFrames(int n, double dt) {
    for (int i = 0; i < n; ++i) engine::Engine::Get().Frame(dt);
}

engine::Scene& EngineTest::LoadEmptyScene() {
    engine::Scenes::Register(0, "Test", [](engine::Scene&) {});
    engine::Scenes::Load(0);
    return *engine::Scenes::Active();
}

std::vector<std::string> EngineTest::LogTexts() {
    std::vector<std::string> out;
    for (auto& l : engine::Log::Recent()) out.push_back(l.text);
    return out;
}

}  // namespace dusk::test
