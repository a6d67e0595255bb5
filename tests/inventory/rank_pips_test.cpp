// The two forms of the rank pips (groups given as a list, or as the children of one object) show
// the same group and pips for every rank, a rank below 1 included.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/Scenes.h"
#include "inventory/views/ItemFace.h"
#include "tests/support/EngineTest.h"

namespace dusk::test {
namespace {

class RankPipsFormsTest : public EngineTest, public ::testing::WithParamInterface<int> {
  protected:
    // Three groups of five pips under one object.
    static engine::SceneObject& Groups(const std::string& name) {
        engine::SceneObject& root = engine::Scenes::Active()->CreateObject(name);
        for (int g = 0; g < 3; ++g) {
            engine::SceneObject& group = root.CreateChild("Group" + std::to_string(g));
            for (int p = 0; p < 5; ++p) group.CreateChild("Pip" + std::to_string(p));
        }
        return root;
    }
    // Per group: -1 hidden, else the count of pips shown.
    static std::vector<int> Shown(engine::SceneObject& root) {
        std::vector<int> out;
        for (engine::SceneObject* group : root.children()) {
            int pips = 0;
            for (engine::SceneObject* pip : group->children()) pips += pip->activeSelf();
            out.push_back(group->activeSelf() ? pips : -1);
        }
        return out;
    }
};

TEST_P(RankPipsFormsTest, BothFormsShowTheSamePips) {
    LoadEmptyScene();
    engine::SceneObject& listed = Groups("Listed");
    engine::SceneObject& children = Groups("Children");
    ItemFace::Groups groups;
    for (engine::SceneObject* g : listed.children()) groups.emplace_back(g);
    ItemFace::ShowRank(groups, GetParam());
    ItemFace::ShowRankPips(&children, GetParam());
    EXPECT_EQ(Shown(children), Shown(listed));
    if (GetParam() < 1) {
        EXPECT_EQ(Shown(children), (std::vector<int>{0, -1, -1}))
            << "below rank 1: the first group with no pip";
    }
}

INSTANTIATE_TEST_SUITE_P(Ranks, RankPipsFormsTest, ::testing::Values(-3, 0, 1, 5, 7, 15),
                         [](const auto& p) {
                             return p.param < 0 ? "Minus" + std::to_string(-p.param)
                                                : "Rank" + std::to_string(p.param);
                         });

}  // namespace
}  // namespace dusk::test
