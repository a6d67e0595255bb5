#pragma once
// The piggy bank, as far as the menu needs it: its live record and level. The jar itself (its
// filling, payout and configuration) comes with the piggy-bank screens.
#include <memory>
#include <string>

#include "core/save/PersistantManager.h"
#include "shop/PiggyBankSaveFile.h"

namespace dusk {

class PiggyBankManager : public PersistantManager<PiggyBankManager, PiggyBankSaveFile> {
  public:
    static constexpr const char* StaticKey = "piggybank.save";

    // The live record; null until one is loaded.
    std::shared_ptr<PiggyBankSaveFile> data;

    // The jar's level as stored; 0 without a record.
    int32_t Level() const { return data ? data->Level : 0; }

    std::string SAVE_FILE() const override { return StaticKey; }

  protected:
    std::shared_ptr<PiggyBankSaveFile> CreateSaveData() override { return data; }
    engine::Routine<> Initialize(bool /*loadedSaveFile*/) override {
        if (!data) data = std::make_shared<PiggyBankSaveFile>();
        co_return;
    }
    void LoadSaveData(std::shared_ptr<PiggyBankSaveFile> save) override { data = std::move(save); }
};

}  // namespace dusk
