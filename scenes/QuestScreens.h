#pragma once
// The quests popup of the home screen: Daily, Weekly and Achievements tabs, each badged, the
// first two headed by their bonus, opened by the quests button on the campaign page (or the
// console command "quests").
namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class QuestScreens {
  public:
    static constexpr const char* kItemPrefab = "QuestsListItem";
    static constexpr float kRowHeight = 120;

    // The list entry's prefab and the console command.
    static void Register();
    // The quests button on the campaign page and the popup under the home canvas's popups.
    static void Build(engine::SceneObject& homeCanvas);
    // The reward tile: the seven kind tiles stacked under `parent`, `scale` of their size.
    static engine::SceneObject& BuildRewardView(engine::SceneObject& parent, float scale);
};

}  // namespace dusk
