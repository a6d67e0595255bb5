/*
 * Counts one event type towards a required number and lets the finished quest be collected once.
 * The count and the collected flag live in the QuestService, which is held by plain pointer and
 * must outlive the quest. OnEvent, Collect and Reset each store the change, save it and then call
 * the updated callback, so a listener reads the new state.
 */
#include "liveops/Quest.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/text/TextReplace.h"
#include "liveops/QuestService.h"
#include "platform/localization/Localization.h"

namespace dusk::quest {

Quest::Quest(QuestConfig c, QuestService& service) : config(std::move(c)), _service(&service) {
    EventManager::SubScribeByType(config.eventType, EventManager::Handler(this, &Quest::OnEvent));
    subscribed_ = true;
}

Quest::~Quest() { Dispose(); }

// The flag makes repeated calls harmless: an explicit Dispose followed by the destructor
// unsubscribes once.
void Quest::Dispose() {
    if (!subscribed_) return;
    EventManager::UnSubscribeByType(config.eventType, EventManager::Handler(this, &Quest::OnEvent));
    subscribed_ = false;
}

int Quest::EventsReceived() {
    // The inner max keeps the upper bound from falling below zero, since std::clamp requires
    // ordered bounds. With 5 required, a stored 7 reads as 5.
    return std::clamp(_service->EventsReceived(config.eventType), 0, std::max(0, EventsRequired()));
}

void Quest::SetEventsReceived(int value) {
    _service->SetEventsReceived(config.eventType, value);
    _service->Save();
}

bool Quest::Collected() { return _service->GetCollected(config.eventType); }

float Quest::Progress() {
    // A quest that needs no events is done.
    const int required = EventsRequired();
    if (required <= 0) return 1;
    return static_cast<float>(EventsReceived()) / static_cast<float>(required);
}

std::string Quest::ProgressString() {
    return fmt::format("{}/{}", EventsReceived(), EventsRequired());
}

std::string Quest::Title() {
    const std::string name = boost::describe::enum_to_string(config.eventType, "");
    const std::string term = "Quests/" + name;
    std::string text = platform::Localization::GetTranslation(term).value_or(term);
    switch (config.eventType) {
        case QuestEventType::OnIncomeCollected:
        case QuestEventType::OnFreeGiftCollected:
        case QuestEventType::OnReliquaryReward:
        case QuestEventType::OnShopRefreshed:
            return text;
        default:
            break;
    }
    TextReplace::KeyValuePairs pairs;
    pairs["eventsRequired"] = std::to_string(EventsRequired());
    return TextReplace::ProcessDynamicText(text, pairs);
}

void Quest::OnEvent(const EventSender& /*sender*/) {
    // The increment starts from the clamped count. With 5 required, a further event at 5 stores 6,
    // which reads as 5 again, so the stored count does not keep growing.
    SetEventsReceived(EventsReceived() + 1);
    Raise();
}

void Quest::Collect(QuestsType type) {
    // The collected flag is set before the completion event is raised, so a repeated call returns
    // here and does not raise it again until Reset.
    if (Collected() || !Completed()) return;
    _service->SetCollect(config.eventType, true);
    _service->Save();
    Raise();
    if (type == QuestsType::Weekly)
        EventManager::ON_QUEST_WEEKLY_COMPLETED();
    else if (type == QuestsType::Daily)
        EventManager::ON_QUEST_DAILY_COMPLETED();
}

void Quest::Save() { _service->Save(); }

void Quest::Reset() {
    _service->SetCollect(config.eventType, false);
    _service->SetEventsReceived(config.eventType, 0);
    _service->Save();
    Raise();
}

void Quest::Raise() {
    if (updated_) updated_();
}

}  // namespace dusk::quest
