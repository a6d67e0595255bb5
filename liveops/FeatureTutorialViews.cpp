/*
 * Decides when each feature tutorial may play and starts some of them. The CanPlay overrides ask
 * the base first and then query the campaign, economy, shop and settings managers without changing
 * them, testing that a manager exists before reading through it. Views that start themselves do so
 * from a toggle, a victory event or a timer. Those that listen to something outside themselves
 * remove the listener in OnDestroy before the base is torn down. The new-stage view also fills the
 * bags and rewires the start button for the second battle.
 */
#include "liveops/FeatureTutorialViews.h"

#include <algorithm>
#include <exception>

#include "battle/flow/BattleManager.h"
#include "battle/flow/CampaignBattleContextAsset.h"
#include "campaign/CampaignManager.h"
#include "campaign/kingdoms/Kingdom.h"
#include "campaign/kingdoms/StageRewards.h"
#include "core/events/EventManager.h"
#include "core/settings/SettingsManager.h"
#include "economy/IdleManager.h"
#include "economy/IncomeSystem.h"
#include "economy/views/GoGController.h"
#include "economy/views/NodeBranchView.h"
#include "economy/views/NodeViewBase.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "inventory/BagObject.h"
#include "inventory/BagView.h"
#include "inventory/InventoryManager.h"
#include "inventory/InventoryPooledDataProvider.h"
#include "inventory/ItemObject.h"
#include "liveops/DynamicTargetTag.h"
#include "liveops/QuestManager.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"
#include "shop/ChestGiftController.h"
#include "shop/PiggyBankManager.h"
#include "shop/ShopItemView.h"
#include "shop/ShopView.h"

namespace dusk::tutorial {

namespace {

// An empty list counts as nothing active, and so does an entry whose object is gone.
bool NoneActive(const std::vector<engine::Ref<engine::SceneObject>>& objects) {
    return std::none_of(objects.begin(), objects.end(),
                        [](const auto& o) { return o.get() && o->activeInTree(); });
}

bool CampaignInFirstKingdom() {
    const CampaignManager* c = CampaignManager::Instance();
    return c && c->currentKingdom == 0;
}

// Whether the stage is complete at Normal in the kingdom; false for a kingdom not built.
bool StageComplete(int kingdom, int stage) {
    // Callers compute the stage by subtracting one, so -1 can arrive here, for instance from a
    // kingdom with no stages; it reads as not complete.
    if (!CampaignManager::Instance() || stage < 0) return false;
    auto& kingdoms = CampaignManager::Kingdoms();
    if (kingdom < 0 || kingdom >= static_cast<int>(kingdoms.size()) || !kingdoms[kingdom])
        return false;
    return kingdoms[static_cast<size_t>(kingdom)]->IsStageComplete(StageDifficulty::Normal, stage);
}

// The step must be a tap step, since only that names a highlight target; any other display, or
// none, throws. A target with no live tag, or a missing view or content, leaves the scroll
// position as it is.
void Snap(const engine::Ref<engine::ui::RectTransform>& view,
          const engine::Ref<engine::ui::RectTransform>& content, const StepViewModel& step) {
    const auto* tap = dynamic_cast<const TapStepDisplayModel*>(step.Display.get());
    if (!tap) throw std::invalid_argument("scrolling into view needs a tap step");
    DynamicTargetTag* tag = DynamicTargetTag::Find(tap->HighlightTarget);
    if (tag && tag->Root && view && content) TutorialView::SnapTo(*view, *content, *tag->Root);
}

}  // namespace

bool IsOn(const engine::Ref<engine::ui::Toggle>& toggle) {
    const engine::ui::Toggle* t = toggle.get();
    return t && t->isOn();
}

// Needs two cleared stages and the campaign tab showing.
bool ArmoryTutorialView::CanPlay() const {
    return TutorialView::CanPlay() && CampaignManager::Instance() &&
           CampaignManager::StagesCleared() > 1 && IsOn(campaignToggle);
}

// Plays only while no reward of the first Normal progress entry has been claimed; one claimed
// reward ends it for good as far as that record goes. An empty claim list still passes.
bool CollectRewardTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !CampaignInFirstKingdom()) return false;
    const KingdomDifficultyProgress& p = CampaignManager::Progress(StageDifficulty::Normal);
    if (p.progress.empty()) return false;
    const auto& claimed = p.progress.front().rewardsClaimed;
    return std::none_of(claimed.begin(), claimed.end(), [](bool c) { return c; });
}

bool EquipmentTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !CampaignManager::Instance()) return false;
    if (CampaignManager::StagesCleared() < 2 || !IsOn(shopToggle)) return false;
    // Once this deal is collected there is nothing left for the tutorial to lead to.
    if (ShopView::DealCollected(kEquipmentDeal)) return false;
    const ShopItemView* offer = ShopView::CommonRareEquipment();
    // Offers that are not paid for with a currency are refused, because the comparison below needs
    // a price and a balance.
    if (!offer || !offer->PayWithCurrency) return false;
    // Held in the currency the offer asks for: a Blood offer shown to a player short of Blood
    // would lead from the tutorial into the store.
    const double held = offer->Currency == CurrencyType::Blood    ? IdleManager::PremiumCurrency()
                        : offer->Currency == CurrencyType::Nether ? IdleManager::SoftCurrency()
                                                                  : -1;
    // A Nether offer at 500 passes with exactly 500 held. A currency other than Blood or Nether
    // counts as -1 held, so a price of 0 or more fails.
    return offer->Price <= held;
}

// Throws when the current step is not a tap step, so it belongs only in such a step's list.
void EquipmentTutorialView::ScrollEquipmentIntoView() { Snap(view, content, CurrentStep()); }

// The inventory must be ready before the currency bag is asked for, and at least some normal
// coffins must be held, so that the player has something to spend.
bool GachaTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !IsOn(summonToggle) || !InventoryManager::IsReady())
        return false;
    InventoryManager::BagCurrency* misc = InventoryManager::MiscBagCurrency();
    return misc && misc->Amount(CurrencyType::CoffinsNormal) > 0;
}

// Runs on every change of the summon toggle. Switching off is ignored, and CanPlay is asked again
// each time because the coffin count may have changed since.
void GachaTutorialView::GachaToggle(bool isOn) {
    if (isOn && CanPlay()) StartTutorial();
}

void GachaTutorialView::OnStart() {
    TutorialView::OnStart();
    if (engine::ui::Toggle* t = summonToggle.get())
        t->onValueChanged.Add(this, &GachaTutorialView::GachaToggle);
}

void GachaTutorialView::OnDestroy() {
    if (engine::ui::Toggle* t = summonToggle.get())
        t->onValueChanged.Remove(this, &GachaTutorialView::GachaToggle);
    TutorialView::OnDestroy();
}

bool GrimoireTutorialView::PagesStageComplete(const K1StageRewardsReference* config) {
    if (!config) return false;
    const K1StageRewardsConfig& rules = config->Value();
    if (rules.difficulties.empty()) return false;
    // The stage that must be done is the one just before the pages start: a minimum index of 4
    // asks for index 3. A minimum of 0 gives -1 and therefore false. Only the first difficulty
    // entry is consulted.
    return StageComplete(0, rules.difficulties.front().minimumStageIndexForPages - 1);
}

// The grimoire must still be locked, which separates this from the usage tutorial below; that one
// looks at the node state instead.
bool GrimoireTutorialView::CanPlay() const {
    return TutorialView::CanPlay() && !SettingsManager::GrimoireUnlocked() && IsOn(Toggle) &&
           PagesStageComplete(k1StageRewardsConfig);
}

bool GrimoireUsageTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !IsOn(Toggle) ||
        !GrimoireTutorialView::PagesStageComplete(k1StageRewardsConfig))
        return false;
    // Each link from the controller to the first necro node may be missing, and any gap ends in a
    // null node, which means the tutorial cannot play.
    GoGController* grimoire = GoGController::Instance->get();
    NodeBranchView* branch = grimoire ? grimoire->necroBranchView.get() : nullptr;
    const NodeViewBase* first =
        branch && !branch->nodes.empty() ? branch->nodes.front().get() : nullptr;
    return first && first->state != State::Maxed;
}

bool KingdomSwitchingTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !IsOn(campaignToggle) || !CampaignManager::Instance())
        return false;
    auto& kingdoms = CampaignManager::Kingdoms();
    if (kingdoms.size() < 2 || !kingdoms[0]) return false;
    if (CampaignManager::Kingdom().kingdomId != 0) return false;
    // With 10 stages the last index is 9. The window opens when that stage is complete and closes
    // once stage 0 of the next kingdom is, or as soon as the player has switched kingdom.
    const int last = static_cast<int>(kingdoms[0]->stages.size()) - 1;
    return StageComplete(0, last) && !StageComplete(1, 0);
}

// Exactly one cleared stage: a second clear closes the window.
bool NewStageTutorialView::CanPlay() const {
    return TutorialView::CanPlay() && CampaignInFirstKingdom() &&
           CampaignManager::StagesCleared() == 1;
}

engine::Routine<> NewStageTutorialView::SetupStep(int stepIndex) {
    // The base setup is awaited to its end before the battle is prepared, and later steps add
    // nothing to it.
    co_await TutorialView::SetupStep(stepIndex);
    if (stepIndex == 0) PrepareBattle();
}

void NewStageTutorialView::PrepareBattle() {
    try {
        BagObject& owned = *ownedBag;
        BagObject& team = *teamBag;
        owned.SetSize(100);
        owned.Clear();
        // An item reference that is not set is skipped, so the owned bag may end up with fewer
        // than the two minions.
        for (const auto& kind : {zombie, flyingSkull})
            if (const ItemObject* k = kind.get()) owned.AddItem(k->CreateItem(1, 1), 1, false);
        // Step 0 can be set up more than once; the flag keeps the team bag from calling this view
        // twice for one change, and tells OnDestroy whether there is a listener to remove.
        if (!listening_) {
            team.OnItemsChanged.Add(this, &NewStageTutorialView::TeamBagChanged);
            listening_ = true;
        }
        team.SetSize(6);
        team.Clear();
        if (BagView* t = teamView.get()) t->SetBag(&team);
        if (InventoryPooledDataProvider* list = bagView.get()) {
            list->SetBag(&owned);
            list->SetIgnore(&team);
        }
        if (engine::ui::Button* start = startStage.get()) {
            // Drops whatever the button did before, including the handler of an earlier run, so
            // one press enters the battle once.
            start->onClick.Clear();
            // The handler captures references to the bags and not this view, so it does not rely
            // on the view when pressed.
            engine::Ref<BagObject> t = &team, o = &owned;
            start->onClick.AddLambda([t, o] {
                battle::BattleManager::EnterCampaign(kSecondStage, t.get(), o.get(),
                                                     &TutorialManager::NecroBag(),
                                                     kSecondBattleScene);
            });
        }
    } catch (const std::exception& e) {
        // A standard exception is logged and goes no further, so it does not escape through
        // SetupStep. Whatever was prepared before it stays in place.
        engine::Log::Error(std::string("NewStageTutorialView: ") + e.what());
    }
}

// The arguments are not needed: both bags are passed on whole, so the battle's minions follow each
// change of the team.
void NewStageTutorialView::TeamBagChanged(BagObject& /*bag*/, const void* /*args*/) {
    battle::BattleManager::ReloadMinions(teamBag.get(), ownedBag.get(),
                                         &TutorialManager::NecroBag());
}

void NewStageTutorialView::OnDestroy() {
    // The bag may be gone before the view, hence the check on it as well as on the flag.
    if (BagObject* team = teamBag.get(); team && listening_)
        team->OnItemsChanged.Remove(this, &NewStageTutorialView::TeamBagChanged);
    listening_ = false;
    TutorialView::OnDestroy();
}

bool PiggyBankTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !IsOn(Toggle) || !NoneActive(BlockingPopups)) return false;
    if (SettingsManager::TutorialVersion() < minimumTutorialVersion) return false;
    const PiggyBankManager* bank = PiggyBankManager::Instance();
    // Needs an uncollected, collectable bank: level 0, not yet unlocked in the settings, and stage
    // index 21 of the first kingdom complete.
    return bank && bank->data && bank->CanCollect() && bank->Level() == 0 &&
           !SettingsManager::PiggyBankUnlocked() && StageComplete(0, kStage);
}

bool QuestsTutorialView::CanPlay() const {
    // The manager is tested before the daily list is reached through it; at least one quest must
    // be ready to collect.
    return TutorialView::CanPlay() && IsOn(campaignToggle) && quest::QuestManager::Instance() &&
           quest::QuestManager::Daily().CanCollectCount() > 0;
}

bool ReliquaryUpgradeTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || SettingsManager::TutorialVersion() < minimumTutorialVersion)
        return false;
    const IncomeSystem* income = IncomeSystem::Instance();
    // Loaded comes before the level, so that a level of 0 is only believed once the income system
    // has its data. Holding exactly 20 is enough.
    return boosterView && boosterView->activeInTree() && income && income->Loaded() &&
           IdleManager::ReliquaryCurrency() >= kCurrency && income->ReliquaryCampaignLevel() == 0;
}

bool ReliquaryUsageTutorialView::CanPlay() const {
    if (!TutorialView::CanPlay() || !IsOn(Toggle) || !NoneActive(BlockingPopups) ||
        SettingsManager::TutorialVersion() < minimumTutorialVersion)
        return false;
    const IncomeSystem* income = IncomeSystem::Instance();
    // Uses the same threshold as the upgrade tutorial, so changing that constant moves both.
    return income && income->Loaded() &&
           IdleManager::ReliquaryCurrency() >= ReliquaryUpgradeTutorialView::kCurrency &&
           income->NoProgressMadeInReliquary() && !SettingsManager::ReliquaryUnlocked();
}

// Does not look at any toggle; a free chest claim must be waiting, since that is what the scroll
// step leads to.
bool ShopAndFragmentsTutorialView::CanPlay() const {
    return TutorialView::CanPlay() && CampaignManager::Instance() &&
           CampaignManager::StagesCleared() > 1 && ChestGiftController::HasFreeClaim();
}

void ShopAndFragmentsTutorialView::ScrollDailyGiftIntoView() { Snap(view, content, CurrentStep()); }

void Stage02DefeatedTutorialView::OnStart() {
    TutorialView::OnStart();
    EventManager::STAGE_VICTORY.Add(this, &Stage02DefeatedTutorialView::OnVictory);
    listening_ = true;
    if (engine::ui::Button* menu = menuBtn.get()) {
        // Replaces the button's existing handlers, so the press runs only the two calls below, the
        // victory before the return to the menu.
        menu->onClick.Clear();
        menu->onClick.AddLambda([] {
            battle::BattleManager::Victory();
            battle::BattleManager::Menu(false);
        });
    }
}

void Stage02DefeatedTutorialView::OnDestroy() {
    if (listening_)
        EventManager::STAGE_VICTORY.Remove(this, &Stage02DefeatedTutorialView::OnVictory);
    listening_ = false;
    TutorialView::OnDestroy();
}

void Stage02DefeatedTutorialView::OnVictory(const EventSender& /*sender*/) {
    const battle::CampaignBattleContextAsset* context = battle::BattleManager::Context();
    // Stage indices count from 0, so 1 is the second stage. A win without a campaign context
    // starts nothing.
    if (context && context->StageIndex() == 1) StartTutorial();
}

void StageSummonTutorialView::OnStart() {
    TutorialView::OnStart();
    StartRoutine(StartLater());
}

// The wait runs as a routine of this view. CanPlay is not asked here when the time is up.
engine::Routine<> StageSummonTutorialView::StartLater() {
    co_await engine::Seconds(kDelaySeconds);
    StartTutorial();
}

void StageVictoryTutorialView::OnStart() {
    TutorialView::OnStart();
    EventManager::STAGE_VICTORY.Add(this, &StageVictoryTutorialView::OnVictory);
    listening_ = true;
}

void StageVictoryTutorialView::OnDestroy() {
    // The flag is set in OnStart, so a view destroyed before it started has nothing to remove.
    if (listening_) EventManager::STAGE_VICTORY.Remove(this, &StageVictoryTutorialView::OnVictory);
    listening_ = false;
    TutorialView::OnDestroy();
}

// Only while not done: a done one made current for no step would hold back every other
// tutorial (and what waits for none to run) until the scene goes.
void StageVictoryTutorialView::OnVictory(const EventSender& /*sender*/) {
    if (const TutorialAsset* t = viewModel.Tutorial.get(); t && !t->completed) StartTutorial();
}

}  // namespace dusk::tutorial
