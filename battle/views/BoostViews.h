#pragma once
// BoosterDidozoAidView, BosterMinionSpeedView, BosterManaRegenView, BoosterDropRateView,
// BoosterAutoCollectView: the boost popups that explain their boost in one message, rebuilt
// each time they open.
#include <string>

#include "battle/flow/BoosterDidozoAidController.h"
#include "battle/views/BoostView.h"
#include "core/text/TextReplace.h"
#include "economy/BoosterAutoCollectController.h"
#include "economy/BoosterDropRateController.h"
#include "economy/BoosterManaRegenController.h"
#include "economy/BoosterMinionSpeedController.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

namespace boost_text {
// "{0}"/"{1}" of an authored format; a broken format is logged and shown as written.
std::string Format(const std::string& format, const std::string& a, const std::string& b = {});
// A localized term with its placeholders filled.
std::string Term(const std::string& term, const TextReplace::KeyValuePairs& values);
std::string Percent(double modifier);
std::string Duration(double seconds);
std::string LabelText(const engine::ui::Label* label);
void SetLabelText(engine::ui::Label* label, std::string text);
}  // namespace boost_text

// A popup whose message is rebuilt from its controller when it opens.
template <class Controller, class Config>
class MessageBoostView : public BoostView<Controller, Config> {
    using Base = BoostView<Controller, Config>;

  public:
    std::string message;  // the label's own text at creation: the format of the three below
    engine::Ref<engine::ui::Label> messageTMP;

    virtual std::string Message(const Controller& c) const = 0;

    void OnCreate() override {
        Base::OnCreate();
        message = boost_text::LabelText(messageTMP.get());
    }
    void OnEnable() override {
        Base::OnEnable();
        if (const Controller* c = this->controller.get())
            boost_text::SetLabelText(messageTMP.get(), Message(*c));
    }
};

class BoosterDidozoAidView : public MessageBoostView<BoosterDidozoAidController, DidozoAidConfig> {
  public:
    std::string AnalyticsKey() const override { return "Didozo"; }
    std::string Message(const BoosterDidozoAidController& c) const override;
};

class BosterMinionSpeedView
    : public MessageBoostView<BoosterMinionSpeedController, MinionSpeedConfig> {
  public:
    std::string AnalyticsKey() const override { return "Speed Booster"; }
    std::string Message(const BoosterMinionSpeedController& c) const override;
};

class BosterManaRegenView : public MessageBoostView<BoosterManaRegenController, ManaRegenConfig> {
  public:
    std::string AnalyticsKey() const override { return "Mana Booster"; }
    std::string Message(const BoosterManaRegenController& c) const override;
};

class BoosterDropRateView : public MessageBoostView<BoosterDropRateController, DropRateConfig> {
  public:
    std::string AnalyticsKey() const override { return "combatDropRate"; }
    std::string Message(const BoosterDropRateController& c) const override;
};

class BoosterAutoCollectView
    : public MessageBoostView<BoosterAutoCollectController, AutoCollectConfig> {
  public:
    std::string AnalyticsKey() const override { return "combatDropAutoCollect"; }
    std::string Message(const BoosterAutoCollectController& c) const override;
};

}  // namespace dusk
