#pragma once
// IQuest, IQuestList, ICanCollectCounter: what the list views read of a daily or weekly quest
// and of an achievement group, and of the lists that hold them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/rewards/RewardConfig.h"
#include "liveops/QuestsType.h"

namespace dusk::quest {

class ICanCollectCounter {
  public:
    virtual ~ICanCollectCounter() = default;
    // The number of things ready to collect.
    virtual int CanCollectCount() = 0;
};

class IQuest : public ICanCollectCounter {
  public:
    virtual int EventsReceived() = 0;
    virtual bool Collected() = 0;
    virtual float Progress() = 0;
    virtual std::string ProgressString() = 0;
    virtual std::string Title() = 0;
    virtual int EventsRequired() = 0;
    virtual bool CanCollect() = 0;
    virtual bool Completed() = 0;
    virtual RewardConfig Reward() = 0;
    // Raised whenever the quest's state changed.
    virtual std::function<void()>& Updated() = 0;
    // Marks the current reward collected; the caller has paid it already.
    virtual void Collect(QuestsType type) = 0;
    virtual void Load() = 0;
    virtual void Save() = 0;
    virtual void Reset() = 0;
    // Removes the quest's event handlers; a disposed quest counts nothing more.
    virtual void Dispose() = 0;
};

class IQuestList : public ICanCollectCounter {
  public:
    virtual const std::vector<std::shared_ptr<IQuest>>& List() = 0;
};

}  // namespace dusk::quest
