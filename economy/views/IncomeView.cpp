/*
 * Shows accrued campaign income as a pile and pays it out on a tap. Build assembles the objects in
 * code; while the view is enabled, FetchPeriodicly keeps replacing the view model and Refresh
 * picks the picture for its size. Collect takes a fresh model, flies its amounts to the wallet and
 * settles that same model with IncomeSystem. StartUp runs beside this from OnStart, for the parked
 * gains and the notification. Nothing here touches the income before its record is loaded and
 * DateTimeManager is ready.
 */
#include "economy/views/IncomeView.h"

#include <chrono>

#include "core/notify/INotificationScheduler.h"
#include "core/text/Label_i2L.h"
#include "core/time/DateTimeManager.h"
#include "economy/IdleManager.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "ui/DialogLayout.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

constexpr engine::Color kCaptionColor = engine::Color::FromBytes(0xb4, 0x9c, 0xff);
constexpr const char* kFetchRoutine = "FetchPeriodicly";

// The income system once its record is loaded; before that it has nothing to show or pay.
IncomeSystem* LoadedIncome() {
    IncomeSystem* income = IncomeSystem::Instance();
    return income && income->Loaded() ? income : nullptr;
}

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* p = o.get()) p->SetActive(on);
}
// One pile picture: a heap of Nether icons, wider and taller as the pile grows.
engine::SceneObject& Picture(engine::SceneObject& pile, const char* name, int icons, float size) {
    engine::SceneObject& picture = pile.CreateChild(name);
    engine::ui::RectOf(picture).Stretch();
    // Pictures start hidden; Refresh turns on the one that fits the pile.
    picture.SetActive(false);
    const std::string sprite = StyleGuide::CurrencySprite(CurrencyType::Nether);
    for (int i = 0; i < icons; ++i) {
        engine::SceneObject& icon = picture.CreateChild("Icon");
        auto& rt = engine::ui::RectOf(icon);
        rt.sizeDelta = {size, size};
        // Three icons to a row, with columns -1, 0 and 1. Each higher row shifts right by half a
        // column step, so the icons overlap like a heap. With size 70, icon 4 is in row 1, column
        // 0, and lands at x 24.5, y 1.5.
        const float row = static_cast<float>(i / 3), col = static_cast<float>(i % 3) - 1;
        rt.SetAnchoredPosition({col * size * 0.7f + row * size * 0.35f, row * size * 0.45f - 30});
        auto& image = icon.AddComponent<engine::ui::Image>();
        image.SetSprite(sprite);
        // The icons let taps through to the pile's own image.
        image.raycastTarget = false;
    }
    return picture;
}

}  // namespace

IncomeView& IncomeView::Build(engine::SceneObject& parent) {
    engine::SceneObject& pile = parent.CreateChild("IncomePile");
    // Wired while inactive: the first refresh runs as soon as the view is enabled.
    pile.SetActive(false);
    auto& rt = engine::ui::RectOf(pile);
    // Anchored to the middle of the parent's bottom edge, so the offset of 330 holds at any canvas
    // height.
    rt.anchorMin = rt.anchorMax = {0.5f, 0};
    rt.sizeDelta = {240, 200};
    rt.SetAnchoredPosition({0, 330});
    // An invisible image takes the taps over the whole pile.
    pile.AddComponent<engine::ui::Image>().color = engine::Color::Clear();
    auto& view = pile.AddComponent<IncomeView>();
    view.smallObj = Picture(pile, "Small", 1, 56);
    view.MediumObj = Picture(pile, "Medium", 3, 64);
    view.LargeObj = Picture(pile, "Large", 6, 70);
    engine::SceneObject& caption = pile.CreateChild("Caption");
    auto& crt = engine::ui::RectOf(caption);
    // The anchors span the pile's full width, so a width delta of 0 makes the caption exactly as
    // wide as the pile.
    crt.anchorMin = {0, 0};
    crt.anchorMax = {1, 0};
    crt.sizeDelta = {0, 30};
    crt.SetAnchoredPosition({0, -10});
    auto& term = caption.AddComponent<Label_i2L>();
    term.label = &DialogLayout::AddLabel(caption, "", 22);
    term.label->color = kCaptionColor;
    term.sheet = "Menu";
    term.key = "Income";
    pile.SetActive(true);
    return view;
}

void IncomeView::SetViewModel(IncomeViewModel model) {
    viewModel = std::move(model);
    Refresh();
}

// Shows one picture at most; a size other than these three hides them all.
void IncomeView::Refresh() {
    const PileSize size = viewModel.Size();
    Show(smallObj, size == PileSize::Small);
    Show(MediumObj, size == PileSize::Medium);
    Show(LargeObj, size == PileSize::Large);
}

void IncomeView::OnCreate() {
    engine::Behaviour::OnCreate();
    // Defined under a name, so that OnEnable can start it and OnDisable can stop it. The
    // definition has to exist before the first OnEnable.
    DefineRoutine(kFetchRoutine, [this] { return FetchPeriodicly(); });
}

void IncomeView::OnEnable() {
    engine::Behaviour::OnEnable();
    StartRoutine(kFetchRoutine);
}

void IncomeView::OnStart() {
    engine::Behaviour::OnStart();
    // Started here and not in OnEnable, so hiding and showing the pile does not pay or schedule
    // again.
    StartRoutine(StartUp());
}

void IncomeView::OnDisable() {
    StopRoutine(kFetchRoutine);
    engine::Behaviour::OnDisable();
}

// Loops until OnDisable stops it. The first model is shown as soon as time and income are ready,
// and only then does the waiting between refreshes begin.
engine::Routine<> IncomeView::FetchPeriodicly() {
    for (;;) {
        while (!DateTimeManager::IsReady() || !LoadedIncome()) co_await engine::NextFrame();
        SetViewModel(LoadedIncome()->ViewModel());
        co_await engine::Seconds(updateRateInSeconds);
    }
}

engine::Routine<> IncomeView::StartUp() {
    while (!IdleManager::IsReady() || !DateTimeManager::IsReady() || !LoadedIncome())
        co_await engine::NextFrame();
    IncomeSystem* income = LoadedIncome();
    // The last battle's parked gains fly to the counters.
    income->TryCollectTempStash();
    INotificationScheduler* notifications = INotificationScheduler::Registered();
    while (!notifications || !notifications->IsReady()) co_await engine::NextFrame();
    // The storage is full HourCap hours after the last collection. With a cap of 8, a collection
    // at 10:00 and a start at 13:00, that is 18:00, and the notification is due in 5 hours.
    // Counting the hours as a double keeps a fractional cap: 1.5 gives 90 minutes.
    const DateTime full =
        income->RuntimeData().LastCollectedDateTime() +
        std::chrono::duration_cast<Ticks>(
            std::chrono::duration<double, std::ratio<3600>>(IncomeSystem::HourCap()));
    const DateTime now = std::chrono::time_point_cast<Ticks>(std::chrono::system_clock::now());
    // A pile that is already full gets no notification.
    if (full > now) notifications->ScheduleIncomeNotification(full - now);
}

void IncomeView::OnPointerClick(engine::ui::PointerEventData& /*e*/) { Collect(); }

void IncomeView::Collect() {
    IncomeSystem* income = LoadedIncome();
    if (!IdleManager::IsReady() || !DateTimeManager::IsReady() || !income) return;
    // The model on display can be a whole refresh interval old, so it is renewed to pay what has
    // accrued up to the tap.
    SetViewModel(income->ViewModel());
    for (const CurrencyInt& c : viewModel.Currencies())
        IdleManager::AddCurrencyWithAnimation(c.type, c.amount);
    // Settles the very model whose amounts were just paid. Fetching another one in between could
    // make the settled amounts differ from the paid ones.
    income->Collect(viewModel);
    // Read again, so the pile shows the state after settling at once and not at the next refresh.
    SetViewModel(income->ViewModel());
}

}  // namespace dusk
