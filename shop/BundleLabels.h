#pragma once
// The shop's section headers that count down to their section's next change: each shows its
// term with "[time]" filled (at most two parts) once its time source is ready, and keeps the
// text it was built with until then.
#include <string>

#include "core/text/Label_i2L.h"
#include "core/time/DateTimeManager.h"
#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class BundleCountdownLabel : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::Label> _tmp;
    std::string _text;  // as built

    void OnCreate() override;
    void OnTick() override;

  protected:
    virtual const char* Key() const = 0;
    virtual bool Ready() const { return DateTimeManager::IsReady(); }
    virtual Ticks Span() const = 0;
};

class DailyBundlesLabel : public BundleCountdownLabel {
  protected:
    const char* Key() const override { return "Shop/DailyDeals"; }
    Ticks Span() const override;
};

class MonthlyBundlesLabel : public BundleCountdownLabel {
  protected:
    const char* Key() const override { return "Shop/MonthlyBundles"; }
    Ticks Span() const override;
};

class ValueBundlesLabel : public BundleCountdownLabel {
  protected:
    const char* Key() const override { return "Shop/WeekendDeals"; }
    Ticks Span() const override;
};

class StarterBundlesLabel : public BundleCountdownLabel {
  protected:
    const char* Key() const override { return "Shop/StarterBundleHeader"; }
    bool Ready() const override;
    Ticks Span() const override;
};

// Puts a countdown on a header built as a term: until the countdown is ready the term shows
// with its "[time]" left out.
template <class T>
T& CountdownHeader(engine::SceneObject& title) {
    if (auto* term = title.GetComponent<Label_i2L>())
        term->SetDynamicLabel(term->sheet, term->key, {{"time", ""}}, true);
    return title.AddComponent<T>();
}

}  // namespace dusk
