#pragma once
// One track of the reliquary: its level, the current and next income rates, and the upgrade
// button priced in Hearts. The campaign track multiplies Nether and Souls income; the premium
// track adds Blood, shown per day. Both panels show which lantern the player owns.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "platform/Record.h"

namespace dusk::engine::ui {
class Button;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

enum class ReliquaryType : int32_t { Campaign = 0, Premium = 1 };
DUSK_ENUM(ReliquaryType, "ReliquaryType", Campaign, Premium)

class ReliquaryView : public engine::Behaviour {
  public:
    ReliquaryType Type = ReliquaryType::Campaign;
    engine::Ref<engine::ui::Label> LevelTMP, CurrentLevelTMP, NextLevelTMP, UpgradeTMP;
    engine::Ref<engine::ui::Button> UpgradeButton;
    engine::Ref<engine::SceneObject> lantern, premiumLantern;
    std::vector<engine::Ref<engine::SceneObject>> premiumUI;

    // A panel of `type` under `parent` with its labels, button and lanterns.
    static ReliquaryView& Build(engine::SceneObject& parent, ReliquaryType type);

    // Buys the next level of this panel's track when it is affordable and not maxed.
    void PressedButton();

    // A rate and its next level's, as shown; where the usual rounding would make the two
    // read the same (a +5% step on a small rate), both keep two decimals so the gain shows.
    static std::pair<std::string, std::string> RateTexts(double now, double next);

    void OnCreate() override;
    void OnTick() override;

  private:
    // The labels' own texts, used as composite formats.
    std::string levelString, currentLevelString, nextLevelString, upgradeString;
};

}  // namespace dusk
