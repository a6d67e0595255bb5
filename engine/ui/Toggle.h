#pragma once
// A toggle: a click flips isOn and raises onValueChanged (so does setting isOn from code, unless
// set without notify). In a toggle group at most one toggle is on; without allowSwitchOff a
// click on the one that is on leaves it on.
#include <vector>

#include "engine/Event.h"
#include "engine/Ref.h"
#include "engine/ui/Selectable.h"

namespace dusk::engine::ui {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
  public:
    Event<bool> onValueChanged;
    Ref<Graphic> graphic;  // the check mark, shown while on

    bool isOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const { return group_.get(); }
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& e) override;
    void ApplyState() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

class ToggleGroup : public Behaviour {
  public:
    bool allowSwitchOff = false;

    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    // Turns every other toggle of the group off (with notification).
    void NotifyToggleOn(Toggle& toggle, bool notify = true);
    void SetAllTogglesOff(bool notify = true);

  private:
    friend class Toggle;
    std::vector<Ref<Toggle>> toggles_;
};

}  // namespace dusk::engine::ui
