#pragma once
// Base fixture: a fresh engine for every test, and a headless frame driver.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Scene.h"

namespace dusk::test {

class EngineTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs `n` frames of `dt` seconds each.
    static void RunFrames(int n, double dt = 1.0 / 60.0);
    // Registers an empty scene at build index 0, loads it, and returns it.
    static engine::Scene& LoadEmptyScene();
    // The text of every log line since the test began.
    static std::vector<std::string> LogTexts();
};

}  // namespace dusk::test
