/*
 * Holds the state that the view and its cards share while paging. The view works out from
 * cardInFocusIndex how many cards have left and hands that number to the cards, which combine it
 * with their own index and total to find their place in the fan. It also reads each card's state
 * to choose which ones to move, so a card must update its state before the view's loop reaches it.
 */
#pragma once
// The info-card step: a small fanned stack of pages (or one card per minion kind the player has
// just obtained) paged forward and back; closing the last card completes the step. The stack,
// its cards and their contents.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "liveops/TutorialStepViews.h"

namespace dusk {
class Item;
class Label_i2L;
}  // namespace dusk
namespace dusk::engine::ui {
class CanvasGroup;
class Label;
class RectTransform;
}  // namespace dusk::engine::ui

namespace dusk::tutorial {

struct InfoCardContent;
class TutorialInfoCardAsset;
class TutorialInfoCardContent;

// As an asset (assets/Tutorials/Cards/<Name>.json):
//   {"allowSkip": false, "pauseGame": true, "minimumTutorialVersion": 1,
//    "infoCards": ["Tutorials/Cards/Summon1", "Tutorials/Cards/Summon2"]}
class TutorialInfoCardStackAsset : public engine::ConfigAsset {
  public:
    bool allowSkip = false;
    bool pauseGame = false;
    int32_t minimumTutorialVersion = 0;
    // In reading order, first page first; SpawnCards reverses this into card indices.
    std::vector<engine::Ref<TutorialInfoCardAsset>> infoCards;

    // Throws platform::FormatError for malformed JSON or a card that is no card asset.
    void Bind(std::string_view json) override;
};

class TutorialInfoCard : public engine::Behaviour {
  public:
    enum class CardType : int32_t { Normal = 0, Minion = 1, InventoryItem = 2 };
    // Paging forward, a card goes from InStack to InFocus, AnimatingOutOfFrame and OutOfFrame;
    // paging back, from OutOfFrame to AnimatingBackToInFocus, InFocus and InStack. Its buttons
    // work only while it is InFocus.
    enum class State : int32_t {
        InFocus = 0,
        InStack = 1,
        AnimatingOutOfFrame = 2,
        OutOfFrame = 3,
        AnimatingBackToInFocus = 4,
    };
    // Distance between neighbouring cards on each axis with up to 3 in view; the next three values
    // serve 4, 5, and 6 or more.
    static constexpr float POSITION_OFFSET_MULTIPLIER = 21;
    static constexpr float POSITION_OFFSET_MULTIPLIER_FOUR = 17.5f;
    static constexpr float POSITION_OFFSET_MULTIPLIER_FIVE = 14;
    static constexpr float POSITION_OFFSET_MULTIPLIER_SIX_OR_MORE = 12;
    static constexpr double kFlightSeconds = 0.334;
    // Half a flight: the next card is on top while the leaving one still fades.
    static constexpr double kStackMoveSeconds = 0.1667;

    State state = State::InStack;
    CardType type = CardType::Normal;
    bool allowSkip = false;
    // Comes from the stack's pauseGame, so the card can animate at time scale 0.
    bool ignoreTimeScale = false;
    int index = 0;  // 0 for the last page
    int totalCardAmount = 0;
    // Changes only when the card shifts within the stack; a flight leaves it as it was.
    int cardAmountOutOfFrame = 0;
    std::function<void()> onCloseClick;
    std::function<void(int)> onPreviousClick, onNextClick;
    engine::Ref<TutorialInfoCardAsset> asset;
    std::shared_ptr<Item> item;
    // Made by SetupContent and destroyed by CleanUp; null when there is no template.
    engine::Ref<TutorialInfoCardContent> spawnedContent;
    engine::Ref<Label_i2L> headerLabel;
    engine::Ref<engine::ui::Label> pageIndexLabel;
    engine::Ref<engine::ui::RectTransform> contentHolder;
    engine::Ref<engine::SceneObject> previousButton, nextButton, closeButton;
    // positionOffsetObject takes the place in the fan and moveObject the flight, so each motion
    // has its own target.
    engine::Ref<engine::ui::RectTransform> positionOffsetObject, rotationOffsetObject, moveObject;
    // The overall group fades the card in flight; the other two hide what is on it while it is
    // buried.
    engine::Ref<engine::ui::CanvasGroup> overallFadeGroup, contentFadeGroup, generalFadeGroup;

    void Setup(int index, int totalCardAmount, TutorialInfoCardAsset* asset,
               std::function<void(int)> onPreviousClick, std::function<void(int)> onNextClick,
               std::function<void()> onCloseClick, bool allowSkip, bool ignoreTimeScale);
    void Setup(int index, int totalCardAmount, std::shared_ptr<Item> item,
               std::function<void(int)> onPreviousClick, std::function<void(int)> onNextClick,
               std::function<void()> onCloseClick, bool allowSkip, bool ignoreTimeScale);
    void SetupOverall();
    void SetupAnimation();
    void SetupContent();
    void CloseClick();
    void PreviousClick();
    void NextClick();
    void DoFlyOutOfFrameSequence(engine::Vec2 outOfFramePosition);
    void DoMoveToNextPositionInStackSequence(int cardAmountOutOfFrame);
    void DoFlyBackInFocusSequence();
    void DoMoveToPreviousPositionInStackSequence(int cardAmountOutOfFrame);
    void CleanUp();

    const InfoCardContent* content() const;
    // The content template's prefab name; null when the card has none.
    const std::string* prefab() const;
    int cardsInView() const { return totalCardAmount - cardAmountOutOfFrame; }
    float positionOffsetMultiplier() const;
    // 0 for the top card and one step more for each card above: index 0 of 3 gives 21 x 2 = 42,
    // and 21 x 1 = 21 once a card has left.
    float OffsetStartPosition() const {
        return positionOffsetMultiplier() * static_cast<float>(cardsInView() - index - 1);
    }

  private:
    engine::Routine<> MoveInStack(float from, float to, bool becomesTop);
    engine::Routine<> Fly(engine::Vec2 to, State end, bool fadeIn);
};

class InfoCardsStepView : public TutorialStepView {
  public:
    static constexpr double kSkippedStackSeconds = 0.1667;
    static constexpr double kShowSeconds = 0.334;

    Callback onComplete;
    std::shared_ptr<InfoCardsDisplayModel> step;
    // Filled by ShowNewMinionReveal and emptied by Hide.
    std::vector<std::shared_ptr<Item>> items;
    // The position here equals the card's index, so the order must not change.
    std::vector<engine::Ref<TutorialInfoCard>> spawnedInfoCards;
    bool animating = false;
    // Drops by one on next and rises by one on previous.
    int cardInFocusIndex = 0;
    int32_t minionRevealMinimumTutorialVersion = 0;
    engine::Ref<engine::ui::RectTransform> scaleObject, rotationObject,
        cardOutOfFramePositionObject;
    float rotationObjectStartRotation = 0;
    engine::Ref<engine::ui::CanvasGroup> fadeGroup;
    engine::Ref<engine::ui::RectTransform> infoCardHolder;
    std::string infoCardPrefab;  // builds a TutorialInfoCard

    engine::Routine<> Show(std::shared_ptr<StepDisplayModel> data, Callback onComplete) override;
    void Hide(bool inTransition) override;
    void StepSkipped() override;
    // Below minionRevealMinimumTutorialVersion nothing shows and onComplete is never called.
    void ShowNewMinionReveal(std::vector<std::shared_ptr<Item>> items, Callback onComplete);
    void SpawnCards();
    void SpawnItemCards();
    engine::Routine<> DoShowSequence();
    void PreviousClicked(int index);
    void NextClicked(int index);
    // The cards above the focus are those that left: with 3 cards and focus 1, that is 3 - 1 - 1 =
    // 1.
    int CardAmountOutOfFrame() const {
        return static_cast<int>(spawnedInfoCards.size()) - 1 - cardInFocusIndex;
    }

  private:
    TutorialInfoCard* Spawn();
    engine::Routine<> CompleteLater(Callback done);
};

}  // namespace dusk::tutorial
