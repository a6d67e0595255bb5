/*
 * Shows a tutorial step as a stack of cards and pages through it. Show checks the tutorial
 * version, sets the time scale, spawns one card per page or minion and starts the opening
 * animation. Cards pass clicks up to the view; NextClicked and PreviousClicked change
 * cardInFocusIndex and then tell the cards to fly or shift, while each card keeps its own state
 * and runs its own motion. Indices run backwards: the last page is card 0 and the first page has
 * the highest index. Hide has to follow, as it destroys the cards and puts the time scale back to
 * 1.
 */
#include "liveops/InfoCardsStepView.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/settings/SettingsManager.h"
#include "core/text/Label_i2L.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventRelay.h"
#include "engine/ui/RectTransform.h"
#include "inventory/Item.h"
#include "liveops/InfoCardContent.h"
#include "liveops/TutorialInfoCardAsset.h"
#include "liveops/TutorialInfoCardContent.h"
#include "liveops/TutorialManager.h"
#include "platform/FormatError.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk::tutorial {

// A page of a stack's JSON: the card asset and whether it is the text-and-images kind.
struct InfoCardName {
    std::string asset;
    bool textAndImages = false;
};
DUSK_RECORD(InfoCardName, "InfoCardName", (), (asset, textAndImages))

struct InfoCardStackFields {
    bool allowSkip = false;
    bool pauseGame = false;
    int32_t minimumTutorialVersion = 0;
    std::vector<InfoCardName> infoCards;
};
DUSK_RECORD(InfoCardStackFields, "InfoCardStackFields", (),
            (allowSkip, pauseGame, minimumTutorialVersion, infoCards))

namespace {

// A missing group is passed over, so a card prefab may leave out fade groups.
void SetAlpha(const engine::Ref<engine::ui::CanvasGroup>& group, float alpha) {
    if (engine::ui::CanvasGroup* g = group.get()) g->alpha = alpha;
}

void Show(const engine::Ref<engine::SceneObject>& o, bool on) {
    if (engine::SceneObject* s = o.get()) s->SetActive(on);
}

// A stack that pauses the game sets the time scale to 0, which stops the scaled clock; its
// animations need the unscaled one or they would never end.
double Now(bool unscaled) { return unscaled ? engine::Time::unscaledTime() : engine::Time::time(); }

// Calls step with 0..1 once a frame over seconds, ending with 1.
engine::Routine<> Animate(double seconds, bool unscaled, std::function<void(float)> step) {
    const double start = Now(unscaled);
    for (;;) {
        // A duration of 0 or less gives 1 at once: step runs a single time and the coroutine ends
        // without waiting a frame or dividing by zero.
        const double t = seconds > 0 ? (Now(unscaled) - start) / seconds : 1;
        // A late frame can overshoot, say 0.4 s into 0.334 s, where t is about 1.2; the cap makes
        // the last step exactly 1.
        step(static_cast<float>(std::min(1.0, t)));
        if (t >= 1) co_return;
        co_await engine::NextFrame();
    }
}

}  // namespace

void TutorialInfoCardStackAsset::Bind(std::string_view json) {
    InfoCardStackFields f;
    platform::json::Read(json, f);
    // The cards are gathered in a local list and the members assigned last, so an exception from
    // Read or Load leaves the asset as it was.
    std::vector<engine::Ref<TutorialInfoCardAsset>> cards;
    for (const InfoCardName& c : f.infoCards) {
        if (c.textAndImages)
            cards.emplace_back(
                &engine::Resources::Load<TutorialInfoCardAssetTextAndImages>(c.asset));
        else
            cards.emplace_back(&engine::Resources::Load<TutorialInfoCardAssetSimpleText>(c.asset));
    }
    allowSkip = f.allowSkip;
    pauseGame = f.pauseGame;
    minimumTutorialVersion = f.minimumTutorialVersion;
    infoCards = std::move(cards);
}

// --- the card ---------------------------------------------------------------------------------

void TutorialInfoCard::Setup(int i, int total, TutorialInfoCardAsset* page,
                             std::function<void(int)> previous, std::function<void(int)> next,
                             std::function<void()> close, bool skip, bool unscaled) {
    // The fields are stored first because the three calls at the end read them; SetupContent also
    // needs state to know whether to start the show sequence.
    index = i;
    totalCardAmount = total;
    asset = page;
    onPreviousClick = std::move(previous);
    onNextClick = std::move(next);
    onCloseClick = std::move(close);
    allowSkip = skip;
    ignoreTimeScale = unscaled;
    // The highest index is the first page and starts on top: of 3 cards, card 2 is InFocus while 0
    // and 1 are InStack.
    state = index == totalCardAmount - 1 ? State::InFocus : State::InStack;
    SetupOverall();
    SetupAnimation();
    SetupContent();
}

void TutorialInfoCard::Setup(int i, int total, std::shared_ptr<Item> minion,
                             std::function<void(int)> previous, std::function<void(int)> next,
                             std::function<void()> close, bool skip, bool unscaled) {
    // item and type must be set before the shared Setup runs, since it picks the header and the
    // content template by type.
    item = std::move(minion);
    type = CardType::Minion;
    // nullptr selects the asset overload, because a plain pointer conversion ranks above building
    // a shared_ptr, so this does not call itself.
    Setup(i, total, nullptr, std::move(previous), std::move(next), std::move(close), skip,
          unscaled);
}

const InfoCardContent* TutorialInfoCard::content() const {
    return TutorialManager::InfoCardContentFromAssetType(asset.get());
}

const std::string* TutorialInfoCard::prefab() const {
    TutorialManager* m = TutorialManager::Instance();
    if (!m) return nullptr;
    // A minion card has no page asset to look a template up by, so the manager's reveal prefab is
    // used.
    if (type == CardType::Minion) return &m->InfoCardContentPrefabFirstTimeMinionReveal;
    return m->InfoCardContentPrefabFromAssetType(asset.get());
}

// The step shrinks as more cards are in view, which limits the spread of the fan: 3 cards reach 2
// x 21 = 42, 4 reach 3 x 17.5 = 52.5 and 6 reach 5 x 12 = 60.
float TutorialInfoCard::positionOffsetMultiplier() const {
    const int n = cardsInView();
    if (n >= 6) return POSITION_OFFSET_MULTIPLIER_SIX_OR_MORE;
    if (n == 5) return POSITION_OFFSET_MULTIPLIER_FIVE;
    if (n == 4) return POSITION_OFFSET_MULTIPLIER_FOUR;
    return POSITION_OFFSET_MULTIPLIER;
}

void TutorialInfoCard::SetupOverall() {
    if (Label_i2L* header = headerLabel.get()) {
        if (type == CardType::Minion)
            header->SetLabel("Common", "NewMinion", true);
        else if (const InfoCardContent* c = content())
            header->SetLabel(c->headerLocalizationSheet, c->headerLocalizationKey, true);
    }
    // Indices count from the last page, so the number is turned round: of 3 cards, index 2 reads
    // 1/3 and index 0 reads 3/3.
    if (engine::ui::Label* counter = pageIndexLabel.get())
        counter->text = fmt::format("{0}/{1}", totalCardAmount - index, totalCardAmount);
    Show(nextButton, index != 0);
    Show(previousButton, index != totalCardAmount - 1);
    // Without allowSkip the close button appears on the last page alone, so the player has to page
    // through the whole stack first.
    Show(closeButton, allowSkip || index == 0);
    // Buried cards start with invisible content; MoveInStack fades it in when the card reaches the
    // top.
    const float a = state == State::InStack ? 0.0f : 1.0f;
    SetAlpha(contentFadeGroup, a);
    SetAlpha(generalFadeGroup, a);
}

void TutorialInfoCard::SetupAnimation() {
    if (engine::ui::RectTransform* r = positionOffsetObject.get()) {
        // Shifts the card diagonally by its place in the fan: index 0 of 3 has k = 42 and moves by
        // (-42, +42), while the top card has k = 0 and stays put.
        const engine::Vec2 p = r->anchoredPosition();
        const float k = OffsetStartPosition();
        r->SetAnchoredPosition({p.x - k, p.y + k});
    }
    SetAlpha(overallFadeGroup, 1);
    if (engine::ui::RectTransform* m = moveObject.get()) m->SetAnchoredPosition({0, 0});
}

void TutorialInfoCard::SetupContent() {
    const std::string* name = prefab();
    engine::ui::RectTransform* holder = contentHolder.get();
    // Without a template or holder the card just has no content; its header, counter and buttons
    // are already set up.
    if (!name || name->empty() || !holder) return;
    engine::SceneObject& o = engine::Prefabs::Instantiate(*name, &holder->object());
    spawnedContent = o.GetComponent<TutorialInfoCardContent>();
    TutorialInfoCardContent* c = spawnedContent.get();
    if (!c) return;
    // An exception from the content's Setup is logged and goes no further, so the rest of the
    // stack still gets spawned and can be closed.
    try {
        if (type == CardType::Minion && item)
            c->Setup(*item);
        else if (const InfoCardContent* data = content())
            c->Setup(*data);
    } catch (const std::exception& e) {
        engine::Log::Error(std::string("TutorialInfoCard: ") + e.what());
    }
    // Buried cards start this later, from MoveInStack, once they come into focus.
    if (state == State::InFocus) c->DoShowSequence();
}

void TutorialInfoCard::CloseClick() {
    // Clicks count only in focus. The first paging click changes state at once, so a quick second
    // one is dropped. The callback is tested because calling an empty std::function throws.
    if (state == State::InFocus && onCloseClick) onCloseClick();
}
void TutorialInfoCard::PreviousClick() {
    if (state == State::InFocus && onPreviousClick) onPreviousClick(index);
}
void TutorialInfoCard::NextClick() {
    if (state == State::InFocus && onNextClick) onNextClick(index);
}

engine::Routine<> TutorialInfoCard::Fly(engine::Vec2 to, State end, bool fadeIn) {
    engine::ui::RectTransform* m = moveObject.get();
    const engine::Vec2 from = m ? m->anchoredPosition() : engine::Vec2{};
    // The lambda refers to from, to and fadeIn in this coroutine's frame, which lives on until the
    // awaited Animate has ended.
    co_await Animate(kFlightSeconds, ignoreTimeScale, [&](float t) {
        SetAlpha(overallFadeGroup, fadeIn ? t : 1 - t);
        if (fadeIn) {
            SetAlpha(contentFadeGroup, t);
            SetAlpha(generalFadeGroup, t);
        }
        if (engine::ui::RectTransform* r = moveObject.get())
            r->SetAnchoredPosition(from + (to - from) * t);
    });
    // state changes only after the flight, so the card's buttons do nothing while it is on its
    // way.
    state = end;
    if (end == State::InFocus)
        if (TutorialInfoCardContent* c = spawnedContent.get()) c->DoShowSequence();
}

engine::Routine<> TutorialInfoCard::MoveInStack(float from, float to, bool becomesTop) {
    co_await Animate(kStackMoveSeconds, ignoreTimeScale, [&](float t) {
        // v is the distance on both axes, as x = -v and y = v; moving from 42 to 21, it is 31.5 at
        // t = 0.5.
        const float v = from + (to - from) * t;
        if (engine::ui::RectTransform* r = positionOffsetObject.get())
            r->SetAnchoredPosition({-v, v});
        if (becomesTop) {
            SetAlpha(contentFadeGroup, t);
            SetAlpha(generalFadeGroup, t);
        }
    });
    if (becomesTop) {
        // Until this point the card was still InStack, so its buttons ignored clicks during the
        // move.
        state = State::InFocus;
        if (TutorialInfoCardContent* c = spawnedContent.get()) c->DoShowSequence();
    }
}

void TutorialInfoCard::DoFlyOutOfFrameSequence(engine::Vec2 p) {
    state = State::AnimatingOutOfFrame;
    if (TutorialInfoCardContent* c = spawnedContent.get()) c->DoFadeSequence();
    StartRoutine(Fly(p, State::OutOfFrame, false));
}

void TutorialInfoCard::DoMoveToNextPositionInStackSequence(int n) {
    // Must be stored before OffsetStartPosition is called below, which counts the cards in view
    // from it.
    cardAmountOutOfFrame = n;
    // With n cards gone the top one has index totalCardAmount - n - 1: of 3 cards with 1 out,
    // index 1 comes to the top and its target offset is 0.
    const bool top = totalCardAmount == n + index + 1;
    const float from = positionOffsetObject ? positionOffsetObject->anchoredPosition().y : 0;
    StartRoutine(MoveInStack(from, OffsetStartPosition(), top));
}

void TutorialInfoCard::DoFlyBackInFocusSequence() {
    // Set before the routine starts, because PreviousClicked checks it right afterwards to leave
    // this card out when it pushes the others back.
    state = State::AnimatingBackToInFocus;
    StartRoutine(Fly({0, 0}, State::InFocus, true));
}

void TutorialInfoCard::DoMoveToPreviousPositionInStackSequence(int n) {
    // Takes effect at once, so a card losing focus stops answering clicks while it still moves.
    state = State::InStack;
    cardAmountOutOfFrame = n;
    if (TutorialInfoCardContent* c = spawnedContent.get()) c->DoFadeSequence();
    // Hidden immediately, since MoveInStack is told the card does not become top and so leaves
    // these two groups alone.
    SetAlpha(contentFadeGroup, 0);
    SetAlpha(generalFadeGroup, 0);
    const float from = positionOffsetObject ? positionOffsetObject->anchoredPosition().y : 0;
    StartRoutine(MoveInStack(from, OffsetStartPosition(), false));
}

void TutorialInfoCard::CleanUp() {
    // Hide calls this before it destroys the card's own object; clearing the reference makes a
    // second call do nothing.
    if (TutorialInfoCardContent* c = spawnedContent.get()) engine::Engine::DestroyNow(c->object());
    spawnedContent = nullptr;
}

// --- the step view ----------------------------------------------------------------------------

engine::Routine<> InfoCardsStepView::CompleteLater(Callback done) {
    co_await engine::RealSeconds(kSkippedStackSeconds);
    if (done) done();
}

engine::Routine<> InfoCardsStepView::Show(std::shared_ptr<StepDisplayModel> data,
                                          Callback complete) {
    // The cast gives null for data of another kind as well as for null data, and both then pass
    // the step without cards.
    auto model = std::dynamic_pointer_cast<InfoCardsDisplayModel>(data);
    const int32_t version = SettingsManager::TutorialVersion();
    const TutorialInfoCardStackAsset* stack = model ? model->infoCardStack.get() : nullptr;
    co_await TutorialStepView::Show(data, complete);
    // The minimum is inclusive: with a minimum of 2, version 2 shows the cards and version 1 does
    // not.
    if (!stack || version < stack->minimumTutorialVersion) {
        // A stack this build does not teach: the step passes on its own, showing nothing.
        StartRoutine(CompleteLater(std::move(complete)));
        co_return;
    }
    if (engine::ui::PointerEventRelay* t = trigger.get()) t->SetEnabled(false);
    // Both must be set before spawning: the spawn methods copy onComplete into each card as its
    // close callback and reach the stack through step.
    onComplete = std::move(complete);
    step = model;
    engine::Time::SetScale(stack->pauseGame ? 0.0f : 1.0f);
    SetAlpha(fadeGroup, 0);
    // Minions waiting in items take precedence over the pages of the stack.
    if (!items.empty())
        SpawnItemCards();
    else
        SpawnCards();
    StartRoutine(DoShowSequence());
}

TutorialInfoCard* InfoCardsStepView::Spawn() {
    engine::ui::RectTransform* holder = infoCardHolder.get();
    // Null also comes back when the prefab has no TutorialInfoCard component; the spawn loops stop
    // at the first null.
    if (infoCardPrefab.empty() || !holder) return nullptr;
    engine::SceneObject& o = engine::Prefabs::Instantiate(infoCardPrefab, &holder->object());
    return o.GetComponent<TutorialInfoCard>();
}

void InfoCardsStepView::SpawnCards() {
    const TutorialInfoCardStackAsset& stack = *step->infoCardStack;
    const int n = static_cast<int>(stack.infoCards.size());
    for (int j = 0; j < n; ++j) {
        TutorialInfoCard* card = Spawn();
        if (!card) break;
        // Pages are dealt in reverse: of 3, card 0 gets page 2 and card 2 gets page 0. The
        // callbacks hold this view, so the cards must not outlive it.
        card->Setup(
            j, n, stack.infoCards[static_cast<size_t>(n - 1 - j)].get(),
            [this](int i) { PreviousClicked(i); }, [this](int i) { NextClicked(i); }, onComplete,
            stack.allowSkip, stack.pauseGame);
        spawnedInfoCards.emplace_back(card);
    }
    // Uses the number actually spawned; with no cards it becomes -1, which NextClicked rejects.
    cardInFocusIndex = static_cast<int>(spawnedInfoCards.size()) - 1;
}

void InfoCardsStepView::SpawnItemCards() {
    // In a minion reveal the stack supplies just allowSkip and pauseGame; the number of cards
    // comes from items.
    const TutorialInfoCardStackAsset& stack = *step->infoCardStack;
    const int n = static_cast<int>(items.size());
    for (int j = 0; j < n; ++j) {
        TutorialInfoCard* card = Spawn();
        if (!card) break;
        card->Setup(
            j, n, items[static_cast<size_t>(n - 1 - j)], [this](int i) { PreviousClicked(i); },
            [this](int i) { NextClicked(i); }, onComplete, stack.allowSkip, stack.pauseGame);
        spawnedInfoCards.emplace_back(card);
    }
    cardInFocusIndex = static_cast<int>(spawnedInfoCards.size()) - 1;
}

engine::Routine<> InfoCardsStepView::DoShowSequence() {
    // Blocks paging until the opening animation is over, as both click handlers test it.
    animating = true;
    const bool unscaled = step && step->infoCardStack && step->infoCardStack->pauseGame;
    if (engine::ui::RectTransform* s = scaleObject.get())
        s->object().transform().SetLocalScale({0, 0, 1});
    if (engine::ui::RectTransform* r = rotationObject.get())
        r->object().transform().SetLocalRotation(rotationObjectStartRotation);
    const float startRotation = rotationObjectStartRotation;
    co_await Animate(kShowSeconds, unscaled, [this, startRotation](float t) {
        SetAlpha(fadeGroup, t);
        // Ease out with a small overshoot.
        const float u = t - 1;
        // With u = t - 1 the curve starts at 0 for t = 0, reaches about 1.09 at t = 0.5 and
        // settles at exactly 1 for t = 1.
        const float scale = 1 + 2.70158f * u * u * u + 1.70158f * u * u;
        if (engine::ui::RectTransform* s = scaleObject.get())
            s->object().transform().SetLocalScale({scale, scale, 1});
        if (engine::ui::RectTransform* r = rotationObject.get())
            r->object().transform().SetLocalRotation(startRotation * (1 - t));
    });
    animating = false;
}

void InfoCardsStepView::NextClicked(int /*index*/) {
    if (animating || cardInFocusIndex < 0 ||
        cardInFocusIndex >= static_cast<int>(spawnedInfoCards.size()))
        return;
    // Without a marker object the target stays (0, 0), so the card fades out where it rests.
    engine::Vec2 out{};
    if (engine::ui::RectTransform* p = cardOutOfFramePositionObject.get()) {
        const engine::Vec3 l = p->object().transform().localPosition();
        out = {l.x, l.y};
    }
    if (TutorialInfoCard* card = spawnedInfoCards[static_cast<size_t>(cardInFocusIndex)].get())
        card->DoFlyOutOfFrameSequence(out);
    // Lowered before the loop so that CardAmountOutOfFrame includes the card just sent off: of 3
    // cards, the index goes from 2 to 1 and the count is 1.
    --cardInFocusIndex;
    for (const auto& ref : spawnedInfoCards)
        if (TutorialInfoCard* c = ref.get(); c && c->state == TutorialInfoCard::State::InStack)
            c->DoMoveToNextPositionInStackSequence(CardAmountOutOfFrame());
}

void InfoCardsStepView::PreviousClicked(int /*index*/) {
    // Nothing to go back to when the first page is in focus, or when there are no cards.
    if (animating || cardInFocusIndex + 1 >= static_cast<int>(spawnedInfoCards.size())) return;
    ++cardInFocusIndex;
    if (TutorialInfoCard* card = spawnedInfoCards[static_cast<size_t>(cardInFocusIndex)].get())
        card->DoFlyBackInFocusSequence();
    for (const auto& ref : spawnedInfoCards) {
        TutorialInfoCard* c = ref.get();
        // Cards already out stay out, and the returning card runs its own flight; the remaining
        // ones go one place deeper with the new, lower count.
        if (!c || c->state == TutorialInfoCard::State::OutOfFrame ||
            c->state == TutorialInfoCard::State::AnimatingBackToInFocus)
            continue;
        c->DoMoveToPreviousPositionInStackSequence(CardAmountOutOfFrame());
    }
}

void InfoCardsStepView::Hide(bool inTransition) {
    for (const auto& ref : spawnedInfoCards)
        if (TutorialInfoCard* c = ref.get()) {
            // The content goes before the card that holds it; the list itself is cleared only
            // after the loop has finished with it.
            c->CleanUp();
            engine::Engine::DestroyNow(c->object());
        }
    spawnedInfoCards.clear();
    // A later card step shows its own pages, not the minions of an earlier reveal.
    items.clear();
    // Undoes the pause from Show; without it a game paused by the stack would stay frozen.
    engine::Time::SetScale(1);
    TutorialStepView::Hide(inTransition);
}

void InfoCardsStepView::StepSkipped() { TutorialManager::Continue(); }

void InfoCardsStepView::ShowNewMinionReveal(std::vector<std::shared_ptr<Item>> minions,
                                            Callback complete) {
    if (SettingsManager::TutorialVersion() < minionRevealMinimumTutorialVersion) return;
    items = std::move(minions);
    // This stack has no pages and keeps allowSkip and pauseGame false, so the game runs on and
    // only the last card can be closed. At least one minion is needed, since an empty list leaves
    // no card to close.
    auto stack = std::make_shared<TutorialInfoCardStackAsset>();
    stack->minimumTutorialVersion = minionRevealMinimumTutorialVersion;
    auto model = std::make_shared<InfoCardsDisplayModel>();
    model->infoCardStack = stack;
    // The canvas and this object are switched on before the routine that shows the cards is
    // started.
    if (engine::ui::Canvas* c = parentCanvas.get()) c->SetEnabled(true);
    object().SetActive(true);
    StartRoutine(Show(model, std::move(complete)));
}

}  // namespace dusk::tutorial
