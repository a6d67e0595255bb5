#pragma once
// The desktop's own rewarded-ad network: an ad loads after a delay, then plays as an overlay
// above everything in the window for a few seconds of real time. Closing it once the time has
// run pays (displayed, reward, hidden), closing it early does not (displayed, hidden); a
// failing mode, or a count of next failures, answers with load-failed or display-failed.
// Answers come from a step at the start of each frame.
#include <string>

#include "engine/Ref.h"
#include "platform/ads/AdMediation.h"

namespace dusk::engine {
class SceneObject;
namespace ui {
class Label;
}
}  // namespace dusk::engine

namespace dusk::platform {

class LocalAdNetwork : public AdMediation {
  public:
    static constexpr const char* kNetworkName = "Local";
    static constexpr const char* kOverlayName = "AdOverlay";

    struct Settings {
        double loadSeconds = 1.5;  // real seconds from a load request to its answer
        double playSeconds = 5;    // real seconds an ad must play to pay
        bool failLoads = false;
        bool failDisplays = false;
        bool closeAtEnd = false;  // close by itself once paid for (tests and headless runs)
    };
    Settings settings;

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    bool IsInitialized() const override { return initialized_; }
    void SetVerboseLogging(bool on) override { verbose_ = on; }
    void SetSdkKey(const std::string& key) override { keySet_ = !key.empty(); }
    void SetIsAgeRestrictedUser(bool restricted) override { ageRestricted_ = restricted; }
    void SetHasUserConsent(bool consent) override { consent_ = consent; }
    void SetDoNotSell(bool doNotSell) override { doNotSell_ = doNotSell; }
    void Initialize() override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    // The next `n` loads (or displays) fail, whatever the settings say.
    void FailNextLoads(int n) { failNextLoads_ = n; }
    void FailNextDisplays(int n) { failNextDisplays_ = n; }
    // An ad is on screen.
    bool Playing() const { return playing_; }
    // The overlay's close button: the ad ends on the next step.
    void Close() { closeRequested_ = playing_; }
    bool AgeRestricted() const { return ageRestricted_; }
    bool Consent() const { return consent_; }
    bool DoNotSell() const { return doNotSell_; }
    bool KeySet() const { return keySet_; }
    // The installed mediation when it is the local network, else null.
    static LocalAdNetwork* Installed();

    // One frame's answers.
    void Step();

  private:
    void ShowOverlay();
    void EndAd();
    MediationAdInfo Info(const std::string& adUnitId) const;

    bool initialized_ = false, initPending_ = false;
    bool verbose_ = false, keySet_ = false;
    bool ageRestricted_ = false, consent_ = true, doNotSell_ = false;
    int failNextLoads_ = 0, failNextDisplays_ = 0;
    // At most one load and one ad at a time, as a mediation keeps one ad per unit.
    bool loading_ = false, loaded_ = false, showPending_ = false;
    bool playing_ = false, closeRequested_ = false;
    double loadDoneAt_ = 0, playStart_ = 0;
    std::string unit_;
    engine::Ref<engine::SceneObject> overlay_;
    engine::Ref<engine::ui::Label> countdown_;
};

}  // namespace dusk::platform
