#pragma once
// The founder offer: an account made on the back end before 13 June 2022 is a founder's, and
// for five days from the first login that finds it (on the device clock) the player may trade
// all their Nether, Souls and Hearts for the Founder's Skin, once and for good. A login with
// another account locks the offer again. Kept in "founder.save". Main thread only.
#include <memory>
#include <string>

#include "core/save/IDataProvider.h"
#include "core/save/SaveProviders.h"
#include "core/save/ScriptableSingletonManager.h"
#include "core/time/DateTimeManager.h"
#include "engine/Event.h"
#include "engine/Ref.h"
#include "shop/FounderSaveFile.h"

namespace dusk::platform {
struct LoginResult;
}

namespace dusk {

class WardrobeSkin;

class FounderManager : public ScriptableSingletonManager<FounderManager>, public IDataProvider {
  public:
    static constexpr const char* StaticKey = "founder.save";
    // Accounts made before this moment are founders'.
    static constexpr int64_t kFounderBeforeTicks = 637906752000000000;  // 2022-06-13 00:00
    static constexpr Ticks kWindow = std::chrono::hours(24 * 5);
    static inline engine::StaticEvent<> OnAccepted;

    std::shared_ptr<FounderSaveFile> save = std::make_shared<FounderSaveFile>();
    engine::Ref<WardrobeSkin> founderSkin;
    // The asset's name of the skin, read when the manager is loaded.
    std::string founderSkinAsset;

    // Until the offer ends, on the device clock (below zero once it has).
    Ticks TimeLeft();
    bool Expired() { return TimeLeft() < Ticks{0}; }
    bool Unlocked() const { return save->founderUnlocked; }
    bool Accepted() const { return save->resetAccepted; }
    // Open: unlocked, not accepted and not expired.
    bool Open() { return Unlocked() && !Accepted() && !Expired(); }

    std::string Key() const override { return StaticKey; }
    void Load();
    void Save();
    void OnLogin();
    // The founder check on a login's result (null: no login).
    void Check(const platform::LoginResult* login);
    void AcceptReset();
    void DeclineReset();
    // "4d 07h 05m", or "07h 05m" with less than a day left.
    static std::string Format(Ticks left);

    void OnEnable() override;
    void OnDisable() override;
    void Bind(std::string_view text) override;
};
DUSK_SAVE_PROVIDER(FounderManager, FounderSaveFile)

}  // namespace dusk
