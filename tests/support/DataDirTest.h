#pragma once
// Base fixture: a fresh, empty data folder of its own for every test, the log echo off.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk::test {

class DataDirTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A parameterised test's name holds a "/": the folder stays one, directly in the
        // temporary folder, so the tear-down removes it whole.
        std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        root_ = std::filesystem::temp_directory_path() /
                ("dusk-data-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(root_);
        engine::Application::dataDirOverride = root_.string();
        engine::RunProcessResets();
        engine::Log::SetEcho(false);
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Application::dataDirOverride.clear();
        engine::RunProcessResets();
        engine::Log::SetEcho(true);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_;
};

}  // namespace dusk::test
