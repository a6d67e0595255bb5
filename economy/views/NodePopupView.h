#pragma once
// NodePopupView with NodePopupViewModel: the talent popup. It shows the tiers bought, what the
// talent gives now and with the next tier, and buys that tier.
#include <string>
#include <vector>

#include "core/types/RaceType.h"
#include "core/types/StatType.h"
#include "economy/GoGSave.h"
#include "economy/TalentConfig.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"
#include "ui/Popup.h"

namespace dusk::engine::ui {
class Button;
class Image;
class Label;
}  // namespace dusk::engine::ui

namespace dusk {

struct NodePopupViewModel {
    RaceType branchFaction = RaceType::All;
    TalentConfig config;
    TalentProgress progress;
};

class NodePopupView : public Popup {
  public:
    NodePopupViewModel model;
    engine::Ref<engine::ui::Label> titleTMP, descriptionTMP, upgradeTMP, currentTMP, newTMP,
        totalTMP, upgradeButtonTMP;
    engine::Ref<engine::ui::Button> upgradeBTN, closeBTN;
    engine::Ref<engine::SceneObject> typeZombie, typeSkeletal, typeEthereal, typeVampiric, typeAll,
        typeNecromancer;
    engine::Ref<engine::ui::Image> typeMinion;
    std::vector<engine::Ref<engine::SceneObject>> progressBars, progressBarFills;

    void SetModel(NodePopupViewModel value);
    void OnModelChanged();
    void Upgrade();
    void Close() { Hide(); }
    // Health, Damage and Capacity as numbers, every other stat as a percentage (two places).
    static std::string StatText(StatType type, double modifier, bool plusSign);
    // The talent's name and whom it serves: "Attack Speed (Zombie)", "Health (All minions)".
    static std::string TalentName(const TalentConfig& config);
};

}  // namespace dusk
