#pragma once
// A scrolling list of one quest list's entries, filled one entry per frame after a short wait,
// and re-sorted (not collected first, then by progress) whenever an entry changes.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "liveops/IQuest.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk::quest {

class QuestsListItemView;

class QuestListView : public engine::Behaviour {
  public:
    static constexpr double kFillWait = 0.25;

    QuestsType type = QuestsType::None;
    std::vector<engine::Ref<QuestsListItemView>> list;
    engine::Ref<engine::SceneObject> container;
    // The prefab each entry is made from.
    std::string itemTemplate;

    virtual IQuestList& Service() = 0;

    bool Populated();
    bool ShouldPopulate() { return !Populated() && !_populating; }
    std::vector<std::shared_ptr<IQuest>> OrderedSource();
    std::vector<engine::Ref<QuestsListItemView>> Ordered();
    engine::Routine<> Populate();
    void OnQuestUpdated();
    bool Populating() const { return _populating; }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

  private:
    bool _populating = false;
};

}  // namespace dusk::quest
