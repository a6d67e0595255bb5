#pragma once
// The piggy bank: a jar of Blood that game events fill (one queued event every tenth frame) up
// to a capacity that grows with its level. The Blood is the player's only once the jar is bought;
// it is sold only with something in it and a capacity from the remote value "Piggy Bank", and
// its Blood is in the wallet (and saved) before the purchase is finished.
#include <memory>
#include <string>

#include "core/save/PersistantManager.h"
#include "core/save/SaveProviders.h"
#include "engine/Event.h"
#include "shop/PiggyBankConfig.h"
#include "shop/PiggyBankSaveFile.h"

namespace dusk {

class PiggyBankManager : public PersistantManager<PiggyBankManager, PiggyBankSaveFile> {
  public:
    static constexpr const char* StaticKey = "piggybank.save";
    static constexpr const char* CONFIG_KEY = "Piggy Bank";

    PiggyBankConfig config;
    // The live record; null until one is loaded.
    std::shared_ptr<PiggyBankSaveFile> data;
    // The jar's Blood changed.
    engine::Event<> OnChange;

    float Blood() const { return data ? data->Blood : 0; }
    // Clamped to the capacity; saves and tells OnChange when the value changed.
    void SetBlood(float value);
    int32_t Capacity() const;
    float FillAmount() const;
    // Something in the jar, a capacity, and at least the required share of it.
    bool CanCollect() const;
    std::string PercentageRequiredString() const;
    bool Full() const { return Blood() >= static_cast<float>(Capacity()); }
    // The jar's level as stored; 0 without a record.
    int32_t Level() const { return data ? data->Level : 0; }
    int32_t MaxLevel() const { return config.maxLevel; }
    bool IsMaxLevel() const { return Level() == config.maxLevel; }
    int32_t NextLevel() const;
    int32_t NextLevelCapacity() const;
    float GetEventReward(const std::string& eventName) const;
    // The jar was bought: its Blood goes to the wallet, the jar empties and levels up.
    void OnCollected();
    // Reads "Piggy Bank" over the defaults; a value that does not read keeps them (a jar of
    // capacity 0, never sold).
    void LoadConfig(const std::string& json);

    std::string SAVE_FILE() const override { return StaticKey; }
    void OnTick() override;

  protected:
    std::shared_ptr<PiggyBankSaveFile> CreateSaveData() override { return data; }
    engine::Routine<> Initialize(bool loadedSaveFile) override;
    void LoadSaveData(std::shared_ptr<PiggyBankSaveFile> save) override { data = std::move(save); }
};
DUSK_SAVE_PROVIDER(PiggyBankManager, PiggyBankSaveFile)

}  // namespace dusk
