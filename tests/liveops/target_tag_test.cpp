// Target tags: registration under their key (the later one wins, a destroyed one reads as
// missing), the list tag's child and button while a tutorial runs, and the fragment cell's.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "inventory/ItemObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MinionFragmentPooledView.h"
#include "liveops/ChildTargetTag.h"
#include "liveops/FragmentTargetTag.h"
#include "liveops/HighlightTarget.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "tests/engine/ui_fixture.h"

namespace dusk::test {
namespace {

using engine::SceneObject;
using engine::ui::RectOf;
using engine::ui::RectTransform;
using tutorial::ChildTargetTag;
using tutorial::DynamicTargetTag;
using tutorial::FragmentTargetTag;
using tutorial::HighlightTarget;

// Gives each test a canvas and two keys. Tags are looked up by the address of the key, so key and
// other are distinct although both hold default values.
class TargetTagTest : public UiTest {
  protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &MakeCanvas("Canvas");
    }
    // The type is set after the component is added but before any frame runs, which is early
    // enough because registration waits for the first frame. The const_cast only fits the pointer
    // to the field's type; the key serves as an identity here.
    DynamicTargetTag& Tag(const std::string& name, const HighlightTarget* key) {
        SceneObject& o = Box(*canvas, name, 0, 0, 50, 50);
        auto& tag = o.AddComponent<DynamicTargetTag>();
        tag.Type = const_cast<HighlightTarget*>(key);
        return tag;
    }
    SceneObject* canvas = nullptr;
    HighlightTarget key, other;
};

TEST_F(TargetTagTest, ATagRegistersWhenItStartsWithItsOwnRectangle) {
    DynamicTargetTag& tag = Tag("A", &key);
    EXPECT_EQ(DynamicTargetTag::Find(&key), nullptr) << "not before its first frame";
    RunFrames(1);
    EXPECT_EQ(DynamicTargetTag::Find(&key), &tag);
    EXPECT_EQ(tag.Root.get(), &RectOf(tag.object()));
    // Without a separate trigger, the tag's own rectangle serves as both the area to highlight and
    // the area to press.
    EXPECT_EQ(tag.Trigger.get(), tag.Root.get());
    EXPECT_EQ(DynamicTargetTag::Find(&other), nullptr);
}

TEST_F(TargetTagTest, TheLaterTagUnderOneKeyWinsAndADestroyedOneReadsAsMissing) {
    DynamicTargetTag& first = Tag("First", &key);
    RunFrames(1);
    DynamicTargetTag& second = Tag("Second", &key);
    RunFrames(1);
    EXPECT_EQ(DynamicTargetTag::Find(&key), &second);
    // Destroy takes effect with the next frame, hence the frame before the lookup.
    engine::Engine::Destroy(second.object());
    RunFrames(1);
    // The first tag is still alive but was replaced in the table, and losing the second does not
    // bring it back. The table keeps the entry, so Find has to check that the tag in it still
    // exists.
    EXPECT_EQ(DynamicTargetTag::Find(&key), nullptr) << "the destroyed one is not handed out";
    EXPECT_EQ(DynamicTargetTag::Lookup().count(&key), 1u) << "its entry stays";
    // Setup registers at once, with no frame needed, and overwrites the stale entry.
    first.Setup(&key);
    EXPECT_EQ(DynamicTargetTag::Find(&key), &first);
}

// A list of three children, the second with a button inside, and a tag on the list.
class ChildTagTest : public TargetTagTest {
  protected:
    void SetUp() override {
        TargetTagTest::SetUp();
        SceneObject& list = Box(*canvas, "List", 0, 0, 300, 300);
        // The children are stacked 100 units apart, and only the middle one, index 1, holds a
        // button.
        for (int i = 0; i < 3; ++i) Box(list, "Child" + std::to_string(i), 0, 100.0f * i, 300, 100);
        SceneObject& button = Box(list.child(1), "Button", 0, 0, 40, 40);
        button.AddComponent<engine::ui::Image>();
        button.AddComponent<engine::ui::Button>();
        SceneObject& tagObject = Box(*canvas, "Tag", 0, 0, 10, 10);
        tag = &tagObject.AddComponent<ChildTargetTag>();
        tag->content = &RectOf(list);
        tag->Type = &key;
        content = &list;
        // The child tag does its work only while a tutorial is current, so an empty asset stands
        // in as the running one.
        TutorialManager::Get().current = &running;
    }
    // An empty path gives the child itself, otherwise the object found below it; the path is
    // expected to exist.
    RectTransform& Child(int i, const std::string& path = "") {
        SceneObject& c = content->child(static_cast<size_t>(i));
        return RectOf(path.empty() ? c : *c.Find(path));
    }
    ChildTargetTag* tag = nullptr;
    SceneObject* content = nullptr;
    tutorial::TutorialAsset running;
};

struct ChildCase {
    const char* name;
    int index;
    bool lookForButton;
    int triggerChild;         // -1: the trigger keeps the tag's own rectangle
    const char* triggerPath;  // below that child
};
void PrintTo(const ChildCase& c, std::ostream* os) { *os << c.name; }

class ChildTagCase : public ChildTagTest, public ::testing::WithParamInterface<ChildCase> {};

// Root becomes the chosen child in every case. The trigger follows it for a plain child and goes
// to the inner button when one is looked for and found. If one is looked for and there is none, as
// under child 2, the trigger stays on the tag's own rectangle while Root still moves.
TEST_P(ChildTagCase, TakesTheChildAndItsButton) {
    const ChildCase& c = GetParam();
    tag->Index = c.index;
    tag->lookForButton = c.lookForButton;
    RunFrames(1);
    EXPECT_EQ(tag->Root.get(), &Child(c.index));
    const RectTransform* expected =
        c.triggerChild < 0 ? &RectOf(tag->object()) : &Child(c.triggerChild, c.triggerPath);
    EXPECT_EQ(tag->Trigger.get(), expected);
    EXPECT_EQ(DynamicTargetTag::Find(&key), tag);
}

INSTANTIATE_TEST_SUITE_P(Cases, ChildTagCase,
                         ::testing::Values(ChildCase{"PlainChild", 0, false, 0, ""},
                                           ChildCase{"ButtonInside", 1, true, 1, "Button"},
                                           ChildCase{"ButtonLookedForButNoneKeepsTheTrigger", 2,
                                                     true, -1, ""}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(ChildTagTest, AnInactiveButtonIsNotTaken) {
    // The button exists but is inactive, and must be treated as if there were none.
    content->child(1).Find("Button")->SetActive(false);
    tag->Index = 1;
    tag->lookForButton = true;
    RunFrames(1);
    EXPECT_EQ(tag->Trigger.get(), &RectOf(tag->object()));
}

TEST_F(ChildTagTest, NothingWhileNoTutorialRunsOrTheListIsEmpty) {
    // Index 1 is valid for the three children, so in the first half the absent tutorial is the
    // only thing holding the tag back. In the second half the tutorial runs again and the emptied
    // list holds it back. Root stays on the tag's own rectangle both times.
    tag->Index = 1;
    TutorialManager::Get().current = nullptr;
    RunFrames(2);
    EXPECT_EQ(tag->Root.get(), &RectOf(tag->object()));
    TutorialManager::Get().current = &running;
    while (content->childCount() > 0) engine::Engine::DestroyNow(content->child(0));
    RunFrames(2);
    EXPECT_EQ(tag->Root.get(), &RectOf(tag->object()));
}

TEST_F(ChildTagTest, AnIndexPastTheChildrenIsALoggedErrorOfThatFrame) {
    // The first index out of range, since three children have indices 0 to 2. The error must end
    // only that frame's attempt, leave Root unchanged and not switch the tag off, because the list
    // may be filled or the index corrected later.
    tag->Index = 3;
    RunFrames(1);
    EXPECT_EQ(tag->Root.get(), &RectOf(tag->object()));
    bool logged = false;
    for (const std::string& line : LogTexts())
        logged |= line.find("index 3 of 3 children") != std::string::npos;
    EXPECT_TRUE(logged);
    tag->Index = 2;
    RunFrames(1);
    EXPECT_EQ(tag->Root.get(), &Child(2)) << "a later frame with a good index works";
}

TEST_F(TargetTagTest, AFragmentTagRegistersUnderTheItemItsCellShowsNow) {
    SceneObject& cell = Box(*canvas, "Cell", 0, 0, 50, 50);
    auto& view = cell.AddComponent<MinionFragmentPooledView>();
    auto& tag = cell.AddComponent<FragmentTargetTag>();
    tag.provider = &view;
    MinionFragmentObject first, second;
    RunFrames(1);
    EXPECT_EQ(DynamicTargetTag::Find(nullptr), nullptr) << "an empty cell registers nothing";
    // The fragment item itself is the key, so the tag registers again when the cell is given
    // another item, as happens when a pooled cell is reused. The old key goes on leading to the
    // same tag, even though the cell now shows the second item.
    view.ItemObject = &first;
    RunFrames(1);
    EXPECT_EQ(DynamicTargetTag::Find(&first), &tag);
    view.ItemObject = &second;
    RunFrames(1);
    EXPECT_EQ(DynamicTargetTag::Find(&second), &tag);
    EXPECT_EQ(DynamicTargetTag::Find(&first), &tag) << "entries are never removed";
}

}  // namespace
}  // namespace dusk::test
