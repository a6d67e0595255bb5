#pragma once
// The idle income: campaign progress in each kingdom sets a daily rate per currency; the
// network time elapsed since the last update is turned into amounts and piled into a stash,
// capped at a number of hours after the last collection. The reliquary multiplies the Nether
// and Souls rates and adds Blood; the income boost and the premium unlock double Nether and
// Souls. Battle gains can wait in a temporary pile that is paid the next time it is asked for.
//
// A tap pays the pile: take `ViewModel()`, pay each of its amounts, then hand that same model
// to `Collect(model)`, which takes exactly those amounts off the stash.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "economy/CampaignIncomeConfigurationReference.h"
#include "economy/IncomeConfiguration.h"
#include "economy/IncomeRuntimeData.h"
#include "economy/IncomeViewModel.h"
#include "economy/KingdomCurrencyIncomeDefinitionReference.h"
#include "economy/KingdomCurrencyIncomeDefinitions.h"

namespace dusk {

// The asset names the manager's JSON gives.
struct IncomeSystemNames {
    std::string remoteK1IncomeDefinition = "Income/K1IncomeDefinitions";
    std::string remoteK2IncomeDefinition = "Income/K2IncomeDefinitions";
    std::string remoteConfiguration = "Income/CampaignIncomeConfiguration";
};
DUSK_RECORD(IncomeSystemNames, "IncomeSystemNames", (),
            (remoteK1IncomeDefinition, remoteK2IncomeDefinition, remoteConfiguration))

class IncomeSystem : public ScriptableSingletonManager<IncomeSystem>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "income.save";

    IncomeSystem();

    const KingdomCurrencyIncomeDefinitionReference* remoteK1IncomeDefinition = nullptr;
    const KingdomCurrencyIncomeDefinitionReference* remoteK2IncomeDefinition = nullptr;
    const CampaignIncomeConfigurationReference* remoteConfiguration = nullptr;

    // The values in use of the three assets (defaults when an asset is missing).
    const KingdomCurrencyIncomeDefinitions& K1IncomeDefinitions() const;
    const KingdomCurrencyIncomeDefinitions& K2IncomeDefinitions() const;
    const IncomeConfiguration& Configuration() const;

    // --- rates
    // Per day; Blood is per hour (see the source for how each currency is built).
    double CurrencyIncomePerDay(CurrencyType currency, bool nextStage, bool nextUpgrade,
                                bool useAdsBonus) const;
    // Per hour, with the ads bonus.
    double NetherIncome() const;
    double NetherIncomeNextStage() const;
    double NetherIncomeUpgraded() const;
    double SoulsIncome() const;
    double SoulsIncomeNextStage() const;
    double SoulsIncomeUpgraded() const;
    double HearthsIncome() const;
    double HearthsIncomeNextStage() const;
    double BloodIncome() const;  // already per hour
    double BloodIncomeUpgraded() const;
    // `timeInHours` of a currency's income with the ads bonus (Blood's rate is per hour, the
    // others' per day); applyModifiers has no effect. 0 without an instance.
    static double TimeBasedIncome(CurrencyType type, float timeInHours, bool applyModifiers);
    // The configured hour cap; std::logic_error without an instance.
    static double HourCap();
    double HoursSinceCollection() const;
    bool AdsBonusActive() const;

    bool PremiumUnlocked() const;
    int32_t ReliquaryCampaignLevel() const;
    int32_t ReliquaryBloodLevel() const;

    // --- reliquary (prices in Hearts)
    double CampaignReliquaryCost() const;
    double BloodReliquaryCost() const;
    bool ReliqaryCampaignMaxed() const;
    bool ReliqaryBloodMaxed() const;
    // How many successive upgrades of a track `currency` Hearts pay for.
    int32_t CampaignReliquaryUpgrades(double currency) const;
    int32_t BloodReliquaryUpgrades(double currency) const;
    // Level + 1 and save; the caller charges and checks the cap.
    void UpgradeCampaignReliquary();
    void UpgradeBloodReliquary();
    // Premium income from now on, saved.
    void UnlockPremium();
    // Raises the campaign track to at least `lvl` (old idle saves); saves only on a change.
    void LoadOldLevel(int32_t lvl);
    bool NoProgressMadeInReliquary() const;

    // --- stash
    void UpdateStash();
    dusk::PileSize PileSize() const;
    // Accrues, then builds the model of the pile (whole amounts of at least 1) and keeps it.
    IncomeViewModel ViewModel();
    // The model the last ViewModel() built.
    const IncomeViewModel& LastViewModel() const { return viewModel; }
    // Settles a collection whose amounts `paid` were already paid into the currencies:
    // accrues, takes exactly those amounts off the stash (fractions stay), restarts the
    // collection time and raises INCOME_COLLECTED.
    void Collect(const IncomeViewModel& paid);
    // The same for the model the last ViewModel() built.
    void Collect();
    // Battle gains into the temporary pile, saved.
    void AddTemp(const std::vector<CurrencyDouble>& gained);
    // A battle card into the temporary pile, saved; it reaches the cards bag when the pile is
    // paid.
    void AddTempCard(GeneratorType type);
    // Pays the temporary pile, cards included. What fails to pay stays in the pile (logged as a
    // warning).
    void TryCollectTempStash();
    // Where the temporary pile is paid; the wallet's collect entry unless another is given (a
    // test gives one that fails).
    using Payment = std::function<void(CurrencyType type, double amount)>;
    Payment payment;
    // Where a waiting card goes; false when it could not be added (it stays in the pile).
    using CardPayment = std::function<bool(GeneratorType type)>;
    CardPayment cardPayment;

    // --- persistence
    // The save store's load handler: the stored record, a new one when none; a record of
    // another class is refused with an error and the current state stays.
    void Load();
    // Enqueues the live record under StaticKey.
    void OnSaveEvent();
    // The live record; std::logic_error before the first load.
    IncomeRuntimeData& RuntimeData();
    const IncomeRuntimeData& RuntimeData() const;
    bool Loaded() const { return runtimeData != nullptr; }

    std::string Key() const override { return StaticKey; }
    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    double Hourly(CurrencyType currency, bool nextStage, bool nextUpgrade) const;

    std::shared_ptr<IncomeRuntimeData> runtimeData;
    IncomeViewModel viewModel;
};
DUSK_SAVE_PROVIDER(IncomeSystem, IncomeRuntimeData)

}  // namespace dusk
