#include "ui/IncomeView.h"

#include <chrono>

#include "core/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "liveops/NotificationsManager.h"

namespace dusk {

namespace {
constexpr const char* kFetchRoutine = "FetchPeriodicly";

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
}  // namespace

void IncomeView::SetViewModel(IncomeViewModel model) {
    viewModel = std::move(model);
    Refresh();
}

void IncomeView::Refresh() {
    const PileSize size = viewModel.Size();
    Show(smallObj, size == PileSize::Small);
    Show(MediumObj, size == PileSize::Medium);
    Show(LargeObj, size == PileSize::Large);
}

void IncomeView::OnCreate() {
    engine::Behaviour::OnCreate();
    DefineRoutine(kFetchRoutine, [this] { return FetchPeriodicly(); });
}

void IncomeView::OnEnable() {
    engine::Behaviour::OnEnable();
    StartRoutine(kFetchRoutine);
}

void IncomeView::OnStart() {
    engine::Behaviour::OnStart();
    StartRoutine(StartUp());
}

void IncomeView::OnDisable() {
    StopRoutine(kFetchRoutine);
    engine::Behaviour::OnDisable();
}

engine::Routine<> IncomeView::FetchPeriodicly() {
    for (;;) {
        while (!DateTimeManager::IsReady()) co_await engine::NextFrame();
        if (IncomeSystem* income = IncomeSystem::Instance()) SetViewModel(income->ViewModel());
        co_await engine::Seconds(updateRateInSeconds);
    }
}

engine::Routine<> IncomeView::StartUp() {
    while (!IdleManager::IsReady() || !DateTimeManager::IsReady()) co_await engine::NextFrame();
    IncomeSystem* income = IncomeSystem::Instance();
    if (!income) co_return;
    // The last battle's parked gains fly to the counters.
    income->TryCollectTempStash();
    while (!NotificationsManager::IsReady()) co_await engine::NextFrame();
    const DateTime full =
        income->RuntimeData().LastCollectedDateTime() +
        std::chrono::duration_cast<Ticks>(
            std::chrono::duration<double, std::ratio<3600>>(IncomeSystem::HourCap()));
    const DateTime now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    if (full > now) NotificationsManager::ScheduleIncomeNotification(full - now);
}

void IncomeView::OnPointerClick(engine::ui::PointerEventData& /*e*/) { Collect(); }

void IncomeView::Collect() {
    if (!IdleManager::IsReady() || !DateTimeManager::IsReady()) return;
    IncomeSystem* income = IncomeSystem::Instance();
    if (!income) return;
    SetViewModel(income->ViewModel());
    for (const CurrencyInt& c : viewModel.Currencies())
        IdleManager::AddCurrencyWithAnimation(c.type, c.amount);
    income->Collect(viewModel);
    SetViewModel(income->ViewModel());
}

}  // namespace dusk
