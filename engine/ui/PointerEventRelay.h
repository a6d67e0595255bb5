#pragma once
// Hands the pointer events that reach its object to lists of callbacks, one list per entry.
// It takes presses, releases and clicks like any handler; a release also reaches the other
// release handlers of the same object (a button keeps working under it).
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Event.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace dusk::engine::ui {

enum class PointerEventType : uint8_t { PointerDown, PointerUp, PointerClick };

class PointerEventRelay : public Behaviour,
                          public IPointerDownHandler,
                          public IPointerUpHandler,
                          public IPointerClickHandler {
  public:
    struct Entry {
        PointerEventType eventID = PointerEventType::PointerUp;
        Event<PointerEventData&> callback;
    };
    // In the order they were added; every entry of an event's type is raised, first to last.
    std::vector<std::unique_ptr<Entry>> triggers;

    // Appends an entry of that type with an empty callback list; the relay owns it.
    Entry& AddEntry(PointerEventType type);
    // The first entry of that type, or null.
    Entry* FirstEntry(PointerEventType type) const;

    // Makes sure pointer events are processed.
    void OnCreate() override;
    void OnPointerDown(PointerEventData& e) override { Relay(PointerEventType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Relay(PointerEventType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Relay(PointerEventType::PointerClick, e); }

  private:
    void Relay(PointerEventType type, PointerEventData& e) const;
};

// A graphic that draws nothing and only takes taps over its rectangle.
class TouchOnlyGraphic : public Graphic {
  public:
    void Draw(const DrawContext& /*ctx*/) override {}
    uint8_t PollChanges() override { return PollBase(); }
};

}  // namespace dusk::engine::ui
