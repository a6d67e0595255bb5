#include "liveops/ChristmasEventController.h"

#include <chrono>

#include "core/rewards/ISeasonalEvent.h"
#include "core/text/NumberFilter.h"
#include "ui/GUIManager.h"
#include "ui/StyleGuide.h"

namespace dusk {

using std::chrono::days;
using std::chrono::floor;

void ChristmasEventController::PayMilestone(const MilestoneConfig& c) {
    if (c.ChestReward) return;
    if (c.SoulsReward > 0)
        PayEventCurrency(CurrencyType::Souls, c.SoulsReward);
    else if (c.HeartsReward >= 1)
        PayEventCurrency(CurrencyType::Hearts, c.HeartsReward);
    else if (c.ItemReward)
        PayEventSkin(c.ItemReward->Type, c.ItemReward->Id);
}

bool ChristmasEventController::EventIsOver() {
    const ChristmasEventController* c = Instance();
    const DateTime now = Now();
    return !c || now < c->TeaseDate || now >= c->EndDate;
}

bool ChristmasEventController::InTease() { return !EventIsOver() && !EventIsActive(); }

std::string ChristmasEventController::Deadline() {
    if (EventIsOver()) return kEventClosed;
    if (EventIsActive()) return TimeLeftString();
    return "Opens in\n" + TimeTillStartString();
}

int32_t ChristmasEventController::CurrentDate() {
    const std::chrono::year_month_day ymd{floor<days>(Now())};
    return static_cast<int32_t>(ymd.year()) * 10000 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.month())) * 100 +
           static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
}

bool ChristmasEventController::CheckedIn() {
    const ChristmasEventController* c = Instance();
    return c && c->checkInDate >= CurrentDate();
}

const christmas::CheckInConfig* ChristmasEventController::TodaysCheckIn() {
    const ChristmasEventController* c = Instance();
    if (!c || c->config.CheckIn.empty()) return nullptr;
    const auto count = static_cast<int64_t>(c->config.CheckIn.size());
    const int64_t d = std::chrono::duration_cast<days>(c->StartDate - Now()).count();
    // At the very instant the window opens the count gives -1: that is the first day too.
    const int64_t index = std::clamp<int64_t>(count - 1 - d, 0, count - 1);
    return &c->config.CheckIn[static_cast<size_t>(index)];
}

void ChristmasEventController::CheckIn() {
    if (CheckedIn()) return;
    const christmas::CheckInConfig* entry = TodaysCheckIn();
    if (!entry) return;
    // The day is the one the dialog opened on: an answer after midnight pays that day, and the
    // next day's gift stays open.
    const int32_t day = CurrentDate();
    const christmas::CheckInConfig gift = *entry;
    Question q;
    q.titleKey = "XmasEvent";
    q.questionKey = "XMasEventText";
    q.yesKey = "ClaimCurrency";
    q.centered = true;
    q.yesReplaceKeys = Question::Pairs{
        {"amount", NumberFilter::Format(gift.Amount, true)},
        {"icon", StyleGuide::CurrencyIconString(gift.Reward, 150)},
    };
    q.answer = [day, gift](bool) { ClaimCheckIn(day, gift); };
    GUIManager::ShowQuestion(q);
}

void ChristmasEventController::ClaimCheckIn(int32_t day, christmas::CheckInConfig entry) {
    ChristmasEventController* c = Instance();
    // A dialog answered twice, or a second one opened for the same day, pays once.
    if (!c || c->checkInDate >= day) return;
    c->checkInDate = day;
    c->Save();
    PayEventCurrency(entry.Reward, entry.Amount);
}

std::shared_ptr<ChristmasEventController::SaveRecord> ChristmasEventController::CreateSaveData() {
    auto save = std::make_shared<SaveRecord>();
    FillSaveData(*save);
    save->Cookies = RoundedTotal();
    save->CheckInDate = checkInDate;
    return save;
}

void ChristmasEventController::LoadSaveData(std::shared_ptr<SaveRecord> save) {
    if (!save) save = std::make_shared<SaveRecord>();
    TakeSaveData(*save, save->Cookies);
    if (save->CheckInDate > 0) checkInDate = save->CheckInDate;
}

engine::Routine<> ChristmasEventController::Initialize(bool /*loadedSaveFile*/) {
    SetUpEvent();
    TeaseDate = StartDate - days(config.CheckIn.size());
    SetWardrobeContext(EventIsActive());
    co_await engine::NextFrame();
}

// Loot, bursts and the shop reach the event through this. It registers when the program starts
// and forwards to the statics above; they are defined here so that a program that reads the
// total or unlocks the skins links the registration too.
namespace {

class ChristmasEvent final : public ISeasonalEvent {
  public:
    ChristmasEvent() { RegisterChristmas(this); }
    void AddCurrency(double amount) override { ChristmasEventController::AddCookies(amount); }
    void UnlockSkins() override { ChristmasEventController::UnlockSkins(); }
    void OnBundleBought(int index) override { ChristmasEventController::OnBundleBought(index); }
};

ChristmasEvent christmasEvent;

}  // namespace

}  // namespace dusk
