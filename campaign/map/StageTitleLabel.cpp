/*
 * The label's text is rebuilt from the stage's title whenever the kingdom or the language changes,
 * and once on start. One handler serves all three cases and looks everything up anew, so it can
 * run at any time and in any order.
 */
#include "campaign/map/StageTitleLabel.h"

#include <fmt/format.h>

#include <stdexcept>

#include "abilities/AbilityHelper.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Stage.h"
#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"

namespace dusk {

void StageTitleLabel::OnKingdomChanged() {
    engine::ui::Label* label = tmp.get();
    if (!label || !CampaignManager::Instance()) return;
    // If the stage is not built yet the lookup throws and the label keeps its earlier text until
    // the next event.
    try {
        const std::string term =
            "LevelNames/" + AbilityHelper::RemoveSpaces(CampaignManager::Stage(StageIndex).Title());
        // The number shown counts from 1, so StageIndex 0 reads "1. " followed by the title;
        // without a translation only the number and dot remain.
        label->text = fmt::format("{0}. {1}", StageIndex + 1,
                                  platform::Localization::GetTranslation(term).value_or(""));
    } catch (const std::out_of_range&) {
    }
}

void StageTitleLabel::OnCreate() {
    // A label that is already assigned is kept; the component on this object is only the fallback.
    if (!tmp) tmp = object().GetComponent<engine::ui::Label>();
    platform::Localization::OnLocalizeEvent.Add(this, &StageTitleLabel::OnKingdomChanged);
    CampaignManager::KingdomChanged.Add(this, &StageTitleLabel::OnKingdomChanged);
}

void StageTitleLabel::OnStart() { OnKingdomChanged(); }

void StageTitleLabel::OnDestroy() {
    platform::Localization::OnLocalizeEvent.Remove(this, &StageTitleLabel::OnKingdomChanged);
    CampaignManager::KingdomChanged.Remove(this, &StageTitleLabel::OnKingdomChanged);
}

}  // namespace dusk
