/*
 * Draws the complete-all bonus of one quest list into widgets that are each optional and skipped
 * when unset. A subclass chooses the list through Service. OnStart and OnTick both run _Update,
 * while a click goes straight to the service's Collect and becomes visible at the next update.
 */
#include "liveops/QuestHeader.h"

#include <chrono>

#include <fmt/format.h>

#include "core/text/NumberFilter.h"
#include "core/text/TextReplace.h"
#include "core/time/DateTimeManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "liveops/QuestService.h"
#include "platform/Values.h"
#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk::quest {

namespace {
std::string Translate(const std::string& term) {
    // A missing translation shows the term itself instead of an empty label.
    return platform::Localization::GetTranslation(term).value_or(term);
}
}  // namespace

void QuestHeader::OnClick() { Service().Collect(); }
float QuestHeader::Progress() { return Service().Progress(); }
std::string QuestHeader::ProgressString() { return NumberFilter::Percent(Progress()); }
bool QuestHeader::CanCollect() { return Service().CanCollect(); }
bool QuestHeader::Collected() { return Service().Collected(); }
int QuestHeader::Reward() { return Service().MainConfig().completeAllRewardAmount; }

void QuestHeader::OnCreate() {
    if (collectBTN) collectBTN->onClick.Add(this, &QuestHeader::OnClick);
}

void QuestHeader::_Update() {
    if (!Service().save) return;  // not loaded yet
    const bool collected = Collected();
    const bool ready = CanCollect();
    if (titleTMP) titleTMP->object().SetActive(!collected);
    if (progressSlider) {
        // The parent is switched rather than the slider, so everything under it disappears too. It
        // shows only while the bonus is neither ready nor collected.
        if (engine::SceneObject* p = progressSlider->object().parent())
            p->SetActive(!collected && !ready);
        // Setting the value silently keeps the redraw in each frame from firing the slider's
        // change handlers.
        progressSlider->SetValueWithoutNotify(Progress());
    }
    if (collectBTN)
        if (engine::SceneObject* p = collectBTN->object().parent()) p->SetActive(ready);
    if (progressTMP) progressTMP->text = ProgressString();
    if (timeTMP) {
        const auto left = Service().NextResetTime() - DateTimeManager::UtcNow();
        TextReplace::KeyValuePairs pairs;
        pairs["time"] = NumberFilter::Duration(platform::TimeSpan{left.count()}, 3);
        timeTMP->text = TextReplace::ProcessDynamicText(Translate("Quests/NewQuestsIn"), pairs);
    }
    if (titleTMP) {
        // A ready bonus shows its amount and currency icon in place of the instruction. Once
        // collected, the title object is inactive, so the instruction is seen only while quests
        // remain unfinished.
        if (ready)
            titleTMP->text = fmt::format("<size=150%>{} {}</size>", Reward(),
                                         StyleGuide::CurrencyIconString(CurrencyType::Blood, 200));
        else
            titleTMP->text = Translate(Weekly() ? "Quests/CompleteAllWeeklyGetReward"
                                                : "Quests/CompleteAllDailyGetReward");
    }
}

}  // namespace dusk::quest
