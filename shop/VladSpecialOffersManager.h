#pragma once
// Vlad's special offers: the starter pack, on offer for 24 hours from the first start with
// network time and gone once bought, and three packs (Luxury Pack, Selection Chest, Extravagant
// Chest) each sold once per UTC calendar month. The shop reports each purchase here; every tenth
// frame the starter objects follow the offer and the month's flags are cleared when it changes.
#include <memory>
#include <string>
#include <vector>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "core/time/DateTimeManager.h"
#include "engine/Ref.h"
#include "shop/VladSpecialOffersSaveFile.h"

namespace dusk::engine {
class SceneObject;
}

namespace dusk {

class VladSpecialOffersManager
    : public PersistantManager<VladSpecialOffersManager, VladSpecialOffersSaveFile> {
  public:
    static constexpr const char* StaticKey = "vlad_specials";
    // How long the starter pack is offered from the moment its window opens.
    static constexpr Ticks kStarterWindow = std::chrono::hours(24);

    // Shown only while the starter pack is on offer.
    std::vector<engine::Ref<engine::SceneObject>> showIfHasDeal;
    // The live record; null until one is loaded.
    std::shared_ptr<VladSpecialOffersSaveFile> data;

    // Not bought, and network time is less than 24 hours past the window's opening.
    bool ShowStarterPack() const;
    bool HasDeal() const { return ShowStarterPack(); }
    // Until the offer ends (never below zero).
    Ticks StarterPackTimeLeft() const;
    DateTime StarterTime() const;
    DateTime ResetTime() const;
    bool StarterPackBought() const { return data && data->StarterPackBought; }
    // The live manager's flags; false without a ready manager.
    static bool LuxuryPackBought();
    static bool SelectionChestBought();
    static bool ExtravagantChestBought();
    // The starter pack is on offer from a ready manager; false otherwise.
    static bool StarterPackOffered();

    void PurchasedStarterPack();
    void PurchasedLuxuryPack();
    void PurchasedSelectionChest();
    void PurchasedExtravagantChest();
    // Clears the month's flags once the month after the last reset has begun.
    void MonthlyReset();
    // The starter window opens again at the next start.
    void ResetStarterPacks();
    void ResetMonthlyPacks();

    std::string SAVE_FILE() const override { return StaticKey; }
    void OnTick() override;

  protected:
    std::shared_ptr<VladSpecialOffersSaveFile> CreateSaveData() override { return data; }
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    // A new record at once when none is stored: a purchase delivered at start is recorded even
    // before network time is ready.
    void LoadSaveData(std::shared_ptr<VladSpecialOffersSaveFile> save) override {
        data = save ? std::move(save) : std::make_shared<VladSpecialOffersSaveFile>();
    }

  private:
    void ShowDealObjects();
    void Set(bool VladSpecialOffersSaveFile::*flag);
};
DUSK_SAVE_PROVIDER(VladSpecialOffersManager, VladSpecialOffersSaveFile)

}  // namespace dusk
