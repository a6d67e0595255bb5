#pragma once
// The seasonal events' screen pieces: the toggle that opens the event's popup (with a badge while
// a milestone waits), the popup and its information dialog, the countdown and total labels, the
// milestone tiles and the capped bundle tiles. Each reads its controller every frame and does
// nothing until that controller is ready.
#include <cstdint>
#include <string>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "liveops/ChristmasEventController.h"
#include "liveops/HalloweenEventController.h"
#include "platform/Record.h"
#include "ui/Popup.h"

namespace dusk::engine {
class SceneObject;
}
namespace dusk::engine::ui {
class Button;
class CanvasGroup;
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

class ShopItemView;

enum class EventType : int32_t { Halloween = 0, Christmas = 1, None = 2 };
DUSK_ENUM(EventType, "Quillmoss.EventType", Halloween, Christmas, None)

// The toggle of event C: hides for the rest of the run once the event is over and no milestone
// waits.
template <class C>
class EventToggle : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> BTN;
    engine::Ref<engine::SceneObject> popup;
    engine::Ref<engine::SceneObject> notification;

    // Shows the popup when it is hidden and hides it when shown.
    void Toggle();
    // Over and nothing left to collect.
    static bool Finished() { return C::EventIsOver() && !C::IsAnyReadyToCollect(); }

    void OnStart() override;
    void OnTick() override;

  protected:
    // The button and, when the builder set none, the scene's popup of the event.
    void Bind(void (EventToggle::*press)());
    bool started_ = false;

  private:
    engine::Routine<> WaitReady();
};

class HalloweenEventPopup;
class ChristmasEventPopup;

class HalloweenEventToggle : public EventToggle<HalloweenEventController> {
  public:
    void OnCreate() override;
};

class ChristmasEventToggle : public EventToggle<ChristmasEventController> {
  public:
    // In the tease window the day's check-in; otherwise the popup as Toggle.
    void PressedButton();
    void OnCreate() override;
};

class HalloweenEventPopup : public Popup {
  public:
    // The event's information dialog: what the quests and the daily gift give.
    void PressedInfo();
};

class ChristmasEventPopup : public Popup {
  public:
    void PressedInfo();
};

// The controller's Deadline, every frame once it is ready.
template <class C>
class EventDeadline : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> deadlineTMP;
    void OnCreate() override;
    void OnTick() override;
};
class HalloweenDeadline : public EventDeadline<HalloweenEventController> {};
class ChristmasDeadline : public EventDeadline<ChristmasEventController> {};

// The rounded currency total, every frame once the controller is ready.
template <class C>
class EventTotal : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> totalTMP;
    void OnCreate() override;
    void OnTick() override;
};
class HalloweenTotalPumpkins : public EventTotal<HalloweenEventController> {};
class ChristmasTotalCookies : public EventTotal<ChristmasEventController> {};

// One milestone of the event `eventType` names: its place among its parent's children is its
// index. A tile beyond the configuration's milestones hides itself.
class MilestoneView : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Button> CollectBTN;
    EventType eventType = EventType::Halloween;
    engine::Color collectedColor = engine::Color::White();
    std::string collectedSprite;
    engine::Ref<engine::ui::Image> connection;
    engine::Ref<engine::ui::Label> costTMP;
    engine::Ref<engine::ui::Image> image;
    engine::Color lockedColor = engine::Color::White();
    std::string lockedSprite;
    engine::Ref<engine::ui::Label> rewardTMP;
    engine::Ref<engine::ui::Label> statusTMP;
    engine::Color unlockedColor = engine::Color::White();
    std::string unlockedSprite;
    int index = 0;

    void Collect();
    bool Collected() const;
    const halloween::MilestoneConfig& HalloweenConfig() const;
    const christmas::MilestoneConfig& ChristmasConfig() const;

    void OnCreate() override;
    void OnTick() override;

  private:
    template <class C>
    void Refresh(const std::string& reward);
};

// The purchase cap of one event bundle tile (type 0 small, 1 big, 2 huge): the buy button
// takes taps while buys are left, the label shows "left/cap".
template <class C>
class EventLimitShopItem : public engine::Behaviour {
  public:
    engine::Ref<ShopItemView> item;
    int type = 0;
    engine::Ref<engine::ui::Label> limitTMP;
    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    void OnCreate() override;
    void OnTick() override;
};
class LimitShopItem : public EventLimitShopItem<HalloweenEventController> {};
class ChristmasLimitShopItem : public EventLimitShopItem<ChristmasEventController> {};

}  // namespace dusk
