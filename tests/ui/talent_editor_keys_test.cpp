// The branch editor's keys, pressed over its canvas: N, C and P add nodes at the pointer,
// Delete removes the selected one and S renumbers and writes the branch file.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "economy/views/NodeBranchEditorView.h"
#include "economy/views/NodeViewMock.h"
#include "economy/views/TalentEditorControls.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "scenes/GrimoireScreen.h"
#include "scenes/TalentEditorScene.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

using engine::Key;

// Presses keys in a live editor scene and compares the nodes on its canvas with the JSON that a
// save writes. SetUp copies the Zombie branch to a temporary file, opens the scene and points the
// controls at that copy, so the redirect has to come before any Press(Key::S). Shown counts what
// the canvas displays, while Written parses the file again from disk, so the two sides are checked
// independently.
class TalentEditorKeysTest : public EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        GrimoireScreen::Register();
        // The process id keeps test processes running side by side from sharing one file, and
        // overwrite_existing copes with a leftover from an earlier run.
        file = std::filesystem::temp_directory_path() /
               ("dusk_editor_" + std::to_string(::getpid()) + ".json");
        std::filesystem::copy_file(engine::Resources::Root() / "Talents/Zombie.json", file,
                                   std::filesystem::copy_options::overwrite_existing);
        ASSERT_TRUE(TalentEditorScene::Open("Zombie"));
        RunFrames(2);
        controls = engine::Scenes::Active()
                       ->FindRoot("EditorCanvas")
                       ->GetComponent<TalentEditorControls>();
        ASSERT_NE(controls, nullptr);
        controls->branchFile = file;  // never the shipped branch
        editor = controls->editor.get();
    }
    void TearDown() override {
        EngineTest::TearDown();
        std::filesystem::remove(file);
    }
    // Down and up each get their own frame, so one call is one complete press and the same key can
    // be pressed again afterwards.
    static void Press(Key k) {
        engine::Input::KeyDown(k);
        RunFrames(1);
        engine::Input::KeyUp(k);
        RunFrames(1);
    }
    int Shown() const {
        int n = 0;
        // Empty slots and nodes whose object is switched off add nothing to the count.
        for (const auto& node : editor->Nodes()) n += node && node->object().activeSelf();
        return n;
    }
    nlohmann::json Written() const {
        std::ifstream in(file);
        std::stringstream text;
        text << in.rdbuf();
        return nlohmann::json::parse(text.str());
    }
    std::string Status() const { return controls->status->text; }

    std::filesystem::path file;
    TalentEditorControls* controls = nullptr;
    NodeBranchEditorView* editor = nullptr;
};

TEST_F(TalentEditorKeysTest, KeysAddAtThePointerRemoveTheSelectedAndSaveRenumbered) {
    const int before = Shown();
    ASSERT_GT(before, 0);
    engine::Input::PointerMove({60, 850});
    RunFrames(1);
    engine::Vec2 pointer;
    // The pointer in the canvas's local coordinates, taken before the key press, is what the new
    // node's position is compared with.
    ASSERT_TRUE(controls->PointerLocal(pointer));

    Press(Key::N);
    ASSERT_EQ(Shown(), before + 1);
    // A new node is appended, so the last entry is the one N made.
    NodeViewMock* lone = editor->Nodes().back().get();
    EXPECT_NEAR(lone->LocalPosition().x, pointer.x, 0.01);
    EXPECT_NEAR(lone->LocalPosition().y, pointer.y, 0.01);
    Press(Key::C);  // a child of the new node, which is now selected
    Press(Key::P);  // a parent of that child
    EXPECT_EQ(Shown(), before + 3);
    Press(Key::Delete);
    EXPECT_EQ(Shown(), before + 2) << "the selected parent goes";

    Press(Key::S);
    EXPECT_EQ(Status(), "Saved " + std::to_string(before + 2) + " talents");
    const nlohmann::json talents = Written()["data"]["talents"];
    ASSERT_EQ(static_cast<int>(talents.size()), before + 2);
    std::set<int> indices;
    for (const auto& t : talents) indices.insert(t["index"].get<int>());
    EXPECT_EQ(static_cast<int>(indices.size()), before + 2) << "unique indices";
    // The set is sorted, so these are the lowest and highest index. With the count of unique
    // values they prove there are no gaps: 12 different whole numbers from 0 to 11 must be all of
    // them.
    EXPECT_EQ(*indices.begin(), 0);
    EXPECT_EQ(*indices.rbegin(), before + 1) << "numbered without gaps";
    int dangling = 0;
    for (const auto& t : talents)
        for (int link : t["links"]) dangling += indices.contains(link) ? 0 : 1;
    EXPECT_EQ(dangling, 0) << "every link names a written talent";
}

TEST_F(TalentEditorKeysTest, WithoutASelectionKeysDoNothingAndAFailedSaveSaysWhy) {
    const int before = Shown();
    engine::Input::PointerMove({60, 850});
    RunFrames(1);
    Press(Key::C);
    Press(Key::P);
    Press(Key::Delete);
    EXPECT_EQ(Shown(), before) << "nothing is selected";
    // Read while the file still exists, because the content is put back at the end of the test.
    const auto written = Written();
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);  // a file that cannot be read or replaced
    Press(Key::S);
    // Searching backwards from position 0 can only match at the start, which makes this a prefix
    // check.
    EXPECT_EQ(Status().rfind("Not saved: ", 0), 0u) << Status();
    // The directory is empty, so remove can delete it and free the path for the restored file.
    std::filesystem::remove(file);
    std::ofstream(file) << written.dump();
}

}  // namespace
}  // namespace dusk::test
