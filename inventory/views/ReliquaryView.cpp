/*
 * Builds and runs an upgrade panel for one reliquary track, which Type selects. Build creates the
 * widgets while the panel is inactive and activates it last, at which point OnCreate saves the
 * label texts as formats and connects the button. OnTick then reads IncomeSystem again on each
 * call and rewrites the labels, so nothing has to tell the panel about a change. PressedButton
 * takes the price in Hearts and raises the track, and a following tick shows the new level and
 * rates.
 */
#include "inventory/views/ReliquaryView.h"

#include <string_view>

#include "core/text/NumberFilter.h"
#include "core/types/CurrencyType.h"
#include "economy/IdleManager.h"
#include "economy/IncomeBoostController.h"
#include "economy/IncomeSystem.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/InventoryManager.h"
#include "platform/localization/Localization.h"
#include "platform/text/Composite.h"
#include "platform/text/NumberFormat.h"
#include "ui/DialogLayout.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {

using platform::Composite;

// A term without a translation becomes an empty text, not its key.
std::string L(std::string_view term) {
    return platform::Localization::GetTranslation(term).value_or("");
}
std::string F(double x) { return NumberFilter::Format(x, true); }

void SetText(const engine::Ref<engine::ui::Label>& label, std::string text) {
    if (engine::ui::Label* l = label.get()) l->text = std::move(text);
}

std::string TextOf(const engine::Ref<engine::ui::Label>& label) {
    const engine::ui::Label* l = label.get();
    return l ? l->text : std::string();
}

// One track's numbers, read from the income system; a maxed track has no next price.
struct Track {
    int level;
    bool maxed;
    double cost;
};

// Both OnTick and PressedButton read through here, so the price shown and the price charged have
// one source. For a maxed track cost stays 0, which would pass as affordable, so callers must test
// maxed first.
Track ReadTrack(const IncomeSystem& income, ReliquaryType type) {
    const bool premium = type == ReliquaryType::Premium;
    Track t{premium ? income.ReliquaryBloodLevel() : income.ReliquaryCampaignLevel(),
            premium ? income.ReliqaryBloodMaxed() : income.ReliqaryCampaignMaxed(), 0};
    if (!t.maxed) t.cost = premium ? income.BloodReliquaryCost() : income.CampaignReliquaryCost();
    return t;
}

// Without a bag the balance counts as 0, so a price above 0 cannot be paid.
double HeartsHeld() {
    InventoryManager::BagCurrency* bag = InventoryManager::MiscBagCurrency();
    return bag ? bag->Amount(CurrencyType::Hearts) : 0;
}

// A child rectangle `height` tall, `fromTop` below the top of `parent`.
engine::SceneObject& Row(engine::SceneObject& parent, const char* name, float fromTop,
                         float height) {
    engine::SceneObject& o = parent.CreateChild(name);
    auto& rt = engine::ui::RectOf(o);
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {-20, height};
    // The position is that of the row's middle, hence the half height: fromTop 60 and height 70
    // give y = -60 - 35 = -95.
    rt.SetAnchoredPosition({0, -fromTop - height / 2});
    return o;
}

engine::Ref<engine::SceneObject> Lantern(engine::SceneObject& panel, const char* name,
                                         CurrencyType shown) {
    engine::SceneObject& o = panel.CreateChild(name);
    auto& rt = engine::ui::RectOf(o);
    rt.anchorMin = rt.anchorMax = {0, 1};
    rt.sizeDelta = {56, 56};
    rt.SetAnchoredPosition({44, -44});
    auto& image = o.AddComponent<engine::ui::Image>();
    image.SetSprite(StyleGuide::CurrencySprite(shown));
    image.raycastTarget = false;
    return &o;
}

}  // namespace

ReliquaryView& ReliquaryView::Build(engine::SceneObject& parent, ReliquaryType type) {
    const bool premium = type == ReliquaryType::Premium;
    engine::SceneObject& panel = parent.CreateChild(premium ? "PremiumReliquary" : "Reliquary");
    engine::ui::RectOf(panel).sizeDelta = {480, 300};
    panel.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(36, 24, 52, 230);
    // The view captures its labels' texts when created: fill the texts first.
    panel.SetActive(false);
    auto& view = panel.AddComponent<ReliquaryView>();
    view.Type = type;
    // The placeholders follow the argument order in OnTick: level word, level number, rate, then
    // for the premium track the period, for the other track the second rate and the period.
    // Changing one side means changing the other.
    const std::string rates =
        premium
            ? "{0} {1}\n{2} " + StyleGuide::CurrencyIconString(CurrencyType::Blood, 100) + " {3}"
            : "{0} {1}\n{2} " + StyleGuide::CurrencyIconString(CurrencyType::Nether, 100) +
                  "  {3} " + StyleGuide::CurrencyIconString(CurrencyType::Souls, 100) + " {4}";
    // The card is headed by the relic's name; its levels are on the two rate lines below.
    const char* relic = premium ? "Menu/BloodRelic" : "Menu/NetherRelic";
    view.LevelTMP = &DialogLayout::AddLabel(
        Row(panel, "Level", 10, 40),
        "<b>" + platform::Localization::GetTranslation(relic).value_or(relic) + "</b>", 30);
    view.CurrentLevelTMP = &DialogLayout::AddLabel(Row(panel, "Current", 60, 70), rates, 22);
    view.NextLevelTMP = &DialogLayout::AddLabel(Row(panel, "Next", 135, 70), rates, 22);
    engine::SceneObject& button = Row(panel, "UpgradeButton", 215, 70);
    // Replaces the width Row has set: with a panel 480 wide, -240 leaves a button of 240.
    engine::ui::RectOf(button).sizeDelta = {-240, 70};
    button.AddComponent<engine::ui::Image>().color = engine::Color::FromBytes(120, 60, 160);
    view.UpgradeButton = &button.AddComponent<engine::ui::Button>();
    engine::SceneObject& caption = button.CreateChild("Label");
    engine::ui::RectOf(caption).Stretch();
    view.UpgradeTMP = &DialogLayout::AddLabel(caption, "", 22);
    // Both lanterns lie on the same spot; OnTick keeps one of them visible.
    view.lantern = Lantern(panel, "Lantern", CurrencyType::Hearts);
    view.premiumLantern = Lantern(panel, "PremiumLantern", CurrencyType::Blood);
    // OnCreate must not run before this point, or it would save empty formats and find no button
    // to connect.
    panel.SetActive(true);
    return view;
}

void ReliquaryView::OnCreate() {
    engine::Behaviour::OnCreate();
    // OnTick overwrites the labels, so the formats have to be saved first; read later, the texts
    // would no longer hold placeholders.
    levelString = TextOf(LevelTMP);
    currentLevelString = TextOf(CurrentLevelTMP);
    nextLevelString = TextOf(NextLevelTMP);
    upgradeString = TextOf(UpgradeTMP);
    if (engine::ui::Button* b = UpgradeButton.get())
        b->onClick.Add(this, &ReliquaryView::PressedButton);
}

std::pair<std::string, std::string> ReliquaryView::RateTexts(double now, double next) {
    std::pair<std::string, std::string> texts{F(now), F(next)};
    // The test on the numbers leaves equal rates in the usual form. If 1.02 and 1.07 both came out
    // as 1, the pair would become 1.02 and 1.07 with two decimals.
    if (texts.first == texts.second && now != next) {
        const auto& format = NumberFilter::nfi();
        texts = {platform::NumberFormat::Format(now, "N2", format),
                 platform::NumberFormat::Format(next, "N2", format)};
    }
    return texts;
}

void ReliquaryView::OnTick() {
    if (!IdleManager::IsReady()) return;
    IncomeSystem* income = IncomeSystem::Instance();
    if (!income || !income->Loaded()) return;
    const Track track = ReadTrack(*income, Type);
    const bool premiumTrack = Type == ReliquaryType::Premium;

    // Build's heading has no placeholder, so the level passed here does not appear in it; a
    // heading with {0} would show it.
    SetText(LevelTMP, Composite::Format(levelString, track.level));
    const std::string level = L("ArmoryView/Level");
    // At the top level the next rates are not shown; they still pair with the current ones.
    const auto blood = RateTexts(income->BloodIncome() * 24, income->BloodIncomeUpgraded() * 24);
    // Nether and Souls go in as read, under the hourly caption. Blood is multiplied by 24 for its
    // daily caption, so 0.5 becomes 12 a day.
    const auto nether = RateTexts(income->NetherIncome(), income->NetherIncomeUpgraded());
    const auto souls = RateTexts(income->SoulsIncome(), income->SoulsIncomeUpgraded());
    if (premiumTrack)
        SetText(CurrentLevelTMP, Composite::Format(currentLevelString, level, track.level,
                                                   blood.first, L("BoosterView/EveryDay")));
    else
        SetText(CurrentLevelTMP,
                Composite::Format(currentLevelString, level, track.level, nether.first, souls.first,
                                  L("BoosterView/EveryHour")));

    engine::ui::Button* button = UpgradeButton.get();
    if (track.maxed) {
        const std::string max = L("Common/Max");
        SetText(NextLevelTMP, Composite::Format("<size=200%>{0}</size>", max));
        SetText(UpgradeTMP, max);
        if (button) button->interactable = false;
    } else {
        if (premiumTrack)
            SetText(NextLevelTMP, Composite::Format(nextLevelString, level, track.level + 1,
                                                    blood.second, L("BoosterView/EveryDay")));
        else
            SetText(NextLevelTMP,
                    Composite::Format(nextLevelString, level, track.level + 1, nether.second,
                                      souls.second, L("BoosterView/EveryHour")));
        SetText(UpgradeTMP,
                Composite::Format("{0}\n <size=100%><sprite name=\"icon_heart\"> {1}</size>",
                                  L("Common/Upgrade"), track.cost));
        // Set again on each tick, so the button follows the balance; PressedButton still checks
        // the price itself.
        if (button) button->interactable = IdleManager::ReliquaryCurrency() >= track.cost;
    }

    // This is the state of the income boost, not the panel's track, so a campaign panel can show
    // the premium lantern too.
    const bool premium = IncomeBoostController::Premium();
    if (engine::SceneObject* o = lantern.get()) o->SetActive(!premium);
    if (engine::SceneObject* o = premiumLantern.get()) o->SetActive(premium);
    for (auto& o : premiumUI)
        if (o) o->SetActive(premium);
}

void ReliquaryView::PressedButton() {
    IncomeSystem* income = IncomeSystem::Instance();
    if (!income || !income->Loaded()) return;
    const Track track = ReadTrack(*income, Type);
    if (track.maxed || track.cost > HeartsHeld()) return;
    // track holds the price read before the upgrade, so the payment is for the level being bought.
    InventoryManager::AddCurrency(CurrencyType::Hearts, -static_cast<int>(track.cost));
    if (Type == ReliquaryType::Premium)
        income->UpgradeBloodReliquary();
    else
        income->UpgradeCampaignReliquary();
}

}  // namespace dusk
