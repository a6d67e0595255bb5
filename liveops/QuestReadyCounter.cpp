/*
 * Asks for the count each tick; a null service counts as zero, which hides the first child and
 * writes 0 to the label.
 */
#include "liveops/QuestReadyCounter.h"

#include <string>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "liveops/IQuest.h"

namespace dusk::quest {

void QuestReadyCounter::OnTick() {
    ICanCollectCounter* service = Service();
    const int count = service ? service->CanCollectCount() : 0;
    const auto children = object().children();
    if (!children.empty()) children.front()->SetActive(count > 0);
    if (countTMP) countTMP->text = std::to_string(count);
}

}  // namespace dusk::quest
