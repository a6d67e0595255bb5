#pragma once
// The battle pass's configuration asset. Its remote value is read on the main thread (the
// seasons are read from further keys right after it), and every load reads the seasons again.
// A value without usable tier costs is refused on arrival and the previous one stays.
#include "core/config/RemoteReferenceData.h"
#include "shop/BattlePassReference.h"

namespace dusk::battle_pass {

class BattlePassConfiguration : public RemoteReferenceData<BattlePassReference> {
  public:
    using Base = RemoteReferenceData<BattlePassReference>;

    void LoadConfig(bool update) override {
        Base::LoadConfig(update);
        remoteData.LoadConfig();
    }
    // Never on a worker: the load is done before the operation is handed back.
    platform::Operation<> LoadConfigTask() override {
        LoadConfig(true);
        platform::Operation<> done = platform::Operation<>::Pending();
        done.Complete();
        return done;
    }
    void OnEnable() override {
        useTasks = false;
        Base::OnEnable();
    }
};

}  // namespace dusk::battle_pass
