/*
 * Redraws one research panel on each tick and handles the press of its buy button. Both paths take
 * the record from Modifier and stop when it is null. The press checks the tier again for itself
 * and does not rely on the button state set by the last tick.
 */
#include "economy/views/ResearchUpgradeView.h"

#include <fmt/format.h>

#include "economy/IdleManager.h"
#include "economy/ResearchManager.h"
#include "economy/ResearchModifier.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/text/NumberFormat.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using platform::NumberFormat;

std::string Text(ResearchUpgradeView::FormatType format, double value) {
    switch (format) {
        case ResearchUpgradeView::FormatType::Percent:
            // Percent values are kept as fractions: 0.25 is formatted as 25.
            return NumberFormat::ToText(value * 100) + "%";
        case ResearchUpgradeView::FormatType::Time:
            return NumberFormat::ToText(value) + "s";
        case ResearchUpgradeView::FormatType::Raw:
            return NumberFormat::ToText(value);
    }
    // Reached only by a value outside the enum, such as a bad number in loaded data.
    return "?";
}

void SetText(const engine::Ref<engine::ui::Label>& label, const std::string& text) {
    if (engine::ui::Label* l = label.get()) l->text = text;
}

std::string BloodIcon() { return StyleGuide::CurrencyIconString(CurrencyType::Blood, 150); }

}  // namespace

ResearchModifier* ResearchUpgradeView::Modifier() const {
    // A null here makes OnTick return before it touches a widget, so the panel stays as it was.
    if (Generator != GeneratorType::None) return nullptr;
    switch (Type) {
        case ResearchUpgradeType::SummoningStone:
            return ResearchManager::SummoningStone();
        case ResearchUpgradeType::HandOfDidozo:
            return ResearchManager::HandOfDidozo();
        default:
            return nullptr;
    }
}

void ResearchUpgradeView::OnTick() {
    const ResearchModifier* m = Modifier();
    if (!m) return;
    const std::string next = Text(Format, m->ModifierPreview(1));
    const std::string current = Text(Format, m->Modifier());
    const bool open = m->tier < m->tierMax;
    if (engine::SceneObject* o = Research.get()) o->SetActive(open);
    if (engine::SceneObject* o = Complete.get()) o->SetActive(!open);
    if (engine::ui::Button* b = UpgradeButton.get()) b->interactable = open;
    // Only a gain above zero gets the plus sign. The label is filled at the last tier too, so the
    // preview and the cost are asked for there as well.
    SetText(UpgradeTMP,
            fmt::format("<size=175%>{}{}</size>\n{} {}", m->ModifierPreview(1) > 0 ? "+" : "", next,
                        NumberFormat::ToText(m->UpgradeCost()), BloodIcon()));
    if (engine::ui::Slider* s = Progress.get()) {
        s->minValue = 0;
        s->maxValue = static_cast<float>(m->tierMax);
        s->SetValueWithoutNotify(static_cast<float>(m->tier));
    }
    // One of the two labels is blank at a time, matching which of Research and Complete is active.
    SetText(ModifierTMP, open ? current : "");
    SetText(CompleteModifierTMP, open ? "" : current);
}

void ResearchUpgradeView::PressedButton() {
    ResearchModifier* m = Modifier();
    if (!m || m->tier >= m->tierMax) return;
    const double cost = m->UpgradeCost();
    // A balance equal to the cost is enough: 50 Blood buys a tier priced at 50.
    if (cost <= IdleManager::PremiumCurrency()) {
        IdleManager::AddPremiumCurrency(-cost, 0);
        m->Upgrade(Type);
        return;
    }
    Question q;
    q.titleKey = q.questionKey = "UpgradeResearch";
    q.yesKey = "Shop";
    q.noKey = "Okay";
    q.centered = true;
    q.questionReplaceKeys = Question::Pairs{{"icon", BloodIcon()}};
    // The cost is captured by value, so the answer can run after this method has returned.
    q.answer = [cost](bool yes) {
        if (yes) GUIManager::ShowBloodPack(cost);
    };
    GUIManager::ShowQuestion(q);
}

}  // namespace dusk
