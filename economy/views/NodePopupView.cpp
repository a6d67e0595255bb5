/*
 * Fills the talent popup from a model holding the talent's config and the tiers bought, and passes
 * the purchase on to TalentManager. SetModel stores the model and OnModelChanged redraws
 * everything from it, choosing between the current and new values of a talent still in progress
 * and the total of a maxed one. Upgrade buys through the manager and then refreshes only the
 * button. Labels, icons and buttons may be left unset, in which case their part is skipped.
 */
#include "economy/views/NodePopupView.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/describe/enum_to_string.hpp>

#include "core/text/NumberFilter.h"
#include "economy/TalentManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "platform/localization/Localization.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

// A term without a translation is shown as its key, so the text is not left blank.
std::string Term(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or(std::string(term));
}

std::string Heading(std::string_view term) {
    return fmt::format("<color=#FDDC00>{}</color>", Term(term));
}

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}

void SetActive(const engine::Ref<engine::SceneObject>& o, bool active) {
    if (o) o->SetActive(active);
}

// Switches the label's parent rather than the label, so whatever else sits under that parent shows
// and hides with it.
void SetParentActive(const engine::Ref<engine::ui::Label>& label, bool active) {
    if (label && label->object().parent()) label->object().parent()->SetActive(active);
}

}  // namespace

std::string NodePopupView::StatText(StatType type, double modifier, bool plusSign) {
    const std::string sign = plusSign ? "+" : "";
    if (type == StatType::Health || type == StatType::Damage || type == StatType::Capacity)
        return StyleGuide::StatIconString(type, 150) + " " + sign + NumberFilter::Format(modifier);
    // The modifier is a fraction here: 0.125 with plusSign reads "+12.50%".
    return fmt::format("{} {}{:.2f}%", StyleGuide::StatIconString(type, 150), sign, modifier * 100);
}

namespace {
// An enum value's name in words: "AttackSpeed" reads "Attack Speed".
template <class E>
std::string Words(E value) {
    // A value without a described enumerator gives an empty name, and TalentName then leaves out
    // the brackets.
    const std::string name = boost::describe::enum_to_string(value, "");
    std::string words;
    for (size_t i = 0; i < name.size(); ++i) {
        const bool upper = name[i] >= 'A' && name[i] <= 'Z';
        // A space goes in only where a capital follows something other than a capital, so a run
        // such as "HP" stays together.
        if (i > 0 && upper && !(name[i - 1] >= 'A' && name[i - 1] <= 'Z')) words += ' ';
        words += name[i];
    }
    return words;
}
}  // namespace

std::string NodePopupView::TalentName(const TalentConfig& config) {
    std::string who;
    // A minion takes precedence over the race, as it does for the icons in OnModelChanged.
    if (config.minion != GeneratorType::None)
        who = Words(config.minion);
    else if (config.faction == RaceType::All)
        who = Term("Common/AllMinions");
    else
        who = Words(config.faction);
    return Words(config.type) + (who.empty() ? "" : " (" + who + ")");
}

void NodePopupView::SetModel(NodePopupViewModel value) {
    model = std::move(value);
    OnModelChanged();
}

void NodePopupView::OnModelChanged() {
    const TalentConfig& config = model.config;
    const int n = static_cast<int>(config.cost.size());
    const int p = model.progress.progress;
    const bool maxed = TalentManager::IsMaxed(config, model.progress);

    // The talent's name under its tiers: without it the popup named nothing.
    if (descriptionTMP) descriptionTMP->object().SetActive(true);
    SetText(descriptionTMP, TalentName(config));
    if (upgradeBTN) {
        // A maxed talent hides the button; one that cannot be upgraded at the moment keeps it
        // visible but disabled.
        upgradeBTN->object().SetActive(!maxed);
        upgradeBTN->interactable = TalentManager::CanUpgrade(config, model.progress);
    }
    SetText(titleTMP, maxed ? Term("Common/Maxed") : fmt::format("{}/{}", p, n));
    // With 3 tiers, 2 bought and 5 bars, bars 0 to 2 show and fills 0 and 1 are lit. The fills
    // have their own bounds check because the two lists may differ in length.
    for (size_t i = 0; i < progressBars.size(); ++i) {
        SetActive(progressBars[i], static_cast<int>(i) < n);
        if (i < progressBarFills.size()) SetActive(progressBarFills[i], static_cast<int>(i) < p);
    }

    // At most one race icon shows, and none when the talent serves a single minion.
    const bool none = config.minion == GeneratorType::None;
    SetActive(typeAll, none && config.faction == RaceType::All);
    SetActive(typeNecromancer, none && config.faction == RaceType::Necromancer);
    SetActive(typeZombie, none && config.faction == RaceType::Zombie);
    SetActive(typeSkeletal, none && config.faction == RaceType::Skeletal);
    SetActive(typeEthereal, none && config.faction == RaceType::Ethereal);
    SetActive(typeVampiric, none && config.faction == RaceType::Vampiric);
    if (typeMinion) {
        typeMinion->object().SetActive(!none);
        if (!none)
            if (auto portrait = TalentManager::MinionPortrait(config.minion))
                typeMinion->SetSprite(*portrait);
    }

    SetParentActive(currentTMP, !maxed);
    SetParentActive(totalTMP, maxed);
    const TalentManager* manager = TalentManager::Instance();
    const double e = manager ? manager->ExactStat(config.faction, config.minion, config.type) : 0.0;
    // A maxed talent shows the sum of its tiers, so 3 tiers of 0.25 read "+75.00%"; otherwise this
    // is the gain of one tier. A count of zero is taken as one, so the line does not read as no
    // gain.
    const float shown =
        maxed ? config.statModifier * static_cast<float>(std::max(p, 1)) : config.statModifier;
    SetText(upgradeTMP, Heading("Common/Upgrade") + "\n\n" + StatText(config.type, shown, true));
    if (!maxed) {
        // The tiers bought are also the index of the next price: with 2 bought, cost[2] pays for
        // the third. This relies on IsMaxed being true once p reaches n, and on p not being
        // negative.
        const CurrencyInt& price = config.cost[static_cast<size_t>(p)];
        SetText(upgradeButtonTMP, fmt::format("{} {}", price.amount,
                                              StyleGuide::CurrencyIconString(price.type, 100)) +
                                      fmt::format("<size=40>{}</size>", Term("Common/Upgrade")));
        SetText(currentTMP, Heading("Common/Current") + "\n\n" + StatText(config.type, e, false));
        // Tiers add up rather than multiply: a current 0.5 and a modifier of 0.25 give "75.00%".
        SetText(newTMP, Heading("Common/New") + "\n\n" +
                            StatText(config.type, e + config.statModifier, false));
    } else {
        SetText(totalTMP, Heading("Common/Total") + "\n\n" + StatText(config.type, e, false));
    }
}

void NodePopupView::Upgrade() {
    if (TalentManager* manager = TalentManager::Instance())
        manager->TryUpgradeTalent(model.branchFaction, model.config.index);
    if (upgradeBTN) {
        // Progress is read again from the manager because model.progress may still hold the count
        // from before the purchase. If none is found, the button is disabled.
        auto progress = TalentManager::TalentProgress(model.branchFaction, model.config.index);
        upgradeBTN->interactable = progress && TalentManager::CanUpgrade(model.config, *progress);
    }
}

}  // namespace dusk
