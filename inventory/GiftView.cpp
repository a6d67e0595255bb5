/*
 * Shows collected gifts as a staged reveal: a closed chest bounces until tapped, opens, and the
 * gifts pop in one by one until a second tap closes the page. Reveal stores the gifts in pending_
 * and asks the GUI manager to show the page. Enabling the page starts Play, which works through
 * the stages as a single routine and reads taps from pressedButton. Disabling it stops that
 * routine and discards the gifts, so every opening starts afresh.
 */
#include "inventory/GiftView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "ui/GUIManager.h"

namespace dusk {

namespace {

// A term without a translation is shown as it is, so a gap in the texts stays visible instead of
// leaving the label blank.
std::string Translated(const std::string& term) {
    if (term.empty()) return {};
    return platform::Localization::GetTranslation(term).value_or(term);
}

}  // namespace

// Null when there is no GUI manager or its page is not a GiftView; Reveal then drops the gifts and
// shows nothing.
GiftView* GiftView::Instance() {
    GUIManager* gui = GUIManager::Instance();
    return gui ? dynamic_cast<GiftView*>(gui->GiftView.get()) : nullptr;
}

void GiftView::Reveal(std::vector<Gift> collected) {
    GiftView* view = Instance();
    if (!view) return;
    // Opened again while it shows: the reveal starts over with the new gifts.
    if (view->object().activeSelf()) view->object().SetActive(false);
    // The order matters: hiding the page above runs OnDisable, which empties pending_, so the new
    // gifts are stored after it. They must also be in place before the page is shown, because Play
    // copies them at its start.
    view->pending_ = std::move(collected);
    GUIManager::ShowGift();
}

void GiftView::OpenPage() { object().SetActive(true); }

// Gifts without a currency, and currencies without a case here, use the item template.
const std::string& GiftView::TemplateFor(const Gift& gift) const {
    if (!gift.currency) return ItemTemplate;
    switch (*gift.currency) {
        case CurrencyType::Nether:
            return NetherTemplate;
        case CurrencyType::Blood:
            return BloodTemplate;
        case CurrencyType::Souls:
            return SoulsTemplate;
        case CurrencyType::Hearts:
            return HeartsTemplate;
        case CurrencyType::Pumpkins:
            return PumpkinsTemplate;
        case CurrencyType::Cookies:
            return CookiesTemplate;
        default:
            return ItemTemplate;
    }
}

void GiftView::OnEnable() {
    Clear();
    routine = StartRoutine(Play());
}

void GiftView::OnDisable() {
    // The routine stops before the objects are destroyed, so it can't add gifts to a list being
    // cleared.
    StopRoutine(routine);
    Clear();
    pending_.clear();
    if (ChestImage) engine::Tweens::CancelAll(ChestImage->object());
}

void GiftView::Clear() {
    for (auto& g : gifts)
        if (g) engine::Engine::Destroy(*g);
    for (auto& r : rows)
        if (r) engine::Engine::Destroy(*r);
    // AddGift counts this list to find the row breaks, so it must be empty for the next reveal to
    // open a row with its first gift.
    gifts.clear();
    rows.clear();
    rowIndex = 0;
}

engine::Routine<> GiftView::Fade(float from, float to) {
    // Each graphic fades between nothing and the alpha it was given.
    if (fadeAlphas_.size() != FadeGraphics.size()) {
        fadeAlphas_.clear();
        for (auto& g : FadeGraphics) fadeAlphas_.push_back(g ? g->color.a : 1.f);
    }
    const float duration = std::max(FadeDuration, 0.f);
    const double start = engine::Time::time();
    for (;;) {
        const float t = static_cast<float>(engine::Time::time() - start);
        // A duration of 0 gives 1 at once, which avoids dividing by zero and finishes in a single
        // pass. The loop ends only after writing at 1, so the final alpha is exactly the target.
        const float k = duration > 0 ? std::min(t / duration, 1.f) : 1.f;
        for (size_t i = 0; i < FadeGraphics.size(); ++i)
            if (FadeGraphics[i])
                FadeGraphics[i]->color.a = fadeAlphas_[i] * (from + (to - from) * k);
        if (k >= 1) break;
        co_await engine::NextFrame();
    }
}

void GiftView::AddGift(const Gift& gift) {
    const std::string& made = TemplateFor(gift);
    if (!Container || made.empty() || !engine::Prefabs::Exists(made)) return;
    const int columns = std::max(ColumnMax, 1);
    // A new row starts whenever the count is a multiple of the columns: with 3 columns, at gifts
    // 0, 3 and 6. A skipped gift is not counted, so it leaves no hole in a row.
    if (static_cast<int>(gifts.size()) % columns == 0) {
        engine::SceneObject* row = Container.get();
        if (!RowTemplate.empty() && engine::Prefabs::Exists(RowTemplate))
            row = &engine::Prefabs::Instantiate(RowTemplate, Container.get());
        rows.emplace_back(row);
        rowIndex = static_cast<int>(rows.size()) - 1;
    }
    engine::SceneObject& o = engine::Prefabs::Instantiate(made, rows.back().get());
    if (engine::SceneObject* icon = o.Find("Icon"))
        if (auto* image = icon->GetComponent<engine::ui::Image>(); image && !gift.sprite.empty())
            image->SetSprite(gift.sprite);
    if (engine::SceneObject* amount = o.Find("Amount"))
        if (auto* label = amount->GetComponent<engine::ui::Label>()) label->text = gift.amount;
    gifts.emplace_back(&o);
    o.transform().SetLocalScale({1, 1, 1});
    engine::Tweens::PunchScale(o, ItemBounce, ItemBounceDuration).SetEase(ItemEaseType);
}

engine::Routine<> GiftView::Play() {
    // A copy kept in the routine, so the gifts stay unchanged across the waits even if pending_ is
    // altered.
    const std::vector<Gift> shown = pending_;
    pressedButton = false;
    if (Title) Title->SetActive(false);
    if (ChestGlow) ChestGlow->SetActive(false);
    if (ChestEffect) ChestEffect->SetActive(false);
    if (ChestImage) {
        ChestImage->SetSprite(ChestClosed);
        ChestImage->object().SetActive(true);
    }
    if (ChestText) ChestText->text = Translated(TapToOpenTerm);
    co_await Fade(0, 1);
    // The closed chest bounces until it is tapped.
    while (!pressedButton) {
        if (ChestImage && ChestBounceDuration > 0)
            engine::Tweens::PunchScale(ChestImage->object(), ChestBounce, ChestBounceDuration);
        // The chest bounces for half of this wait and rests for the other half: a bounce of 0.5 s
        // repeats every 1 s. Without a bounce the loop just checks again every 0.1 s. A tap ends
        // the wait early in both cases.
        const double wait = ChestBounceDuration > 0 ? ChestBounceDuration * 2 : 0.1;
        co_await engine::Until([this, end = engine::Time::time() + wait] {
            return pressedButton || engine::Time::time() >= end;
        });
    }
    // The opening tap is used up here; left set, it would also pass the closing wait at the end.
    pressedButton = false;
    if (ChestImage) {
        engine::Tweens::CancelAll(ChestImage->object());
        // A bounce cancelled midway can leave the chest stretched, so its scale is put back by
        // hand.
        ChestImage->object().transform().SetLocalScale({1, 1, 1});
        ChestImage->SetSprite(ChestOpen);
    }
    if (ChestGlow) ChestGlow->SetActive(true);
    if (ChestEffect) ChestEffect->SetActive(true);
    if (ChestText) ChestText->text.clear();
    co_await engine::Seconds(MiddlePause);
    if (Title) Title->SetActive(true);
    for (const Gift& gift : shown) {
        AddGift(gift);
        co_await engine::Seconds(ItemPause);
    }
    if (ChestText) ChestText->text = Translated(TapToCloseTerm);
    co_await engine::Until([this] { return pressedButton; });
    pressedButton = false;
    co_await Fade(1, 0);
    // Must stay last: hiding the page leads to OnDisable, which stops this routine and clears the
    // gifts.
    object().SetActive(false);
}

}  // namespace dusk
