#pragma once
// The endless battle's inputs, kept across the scene load: the endless team (rebuilt whenever
// its bag changes) and the battlefield's scenery.
#include <string_view>

#include "battle/flow/BattleContext.h"
#include "platform/Record.h"

namespace dusk {

struct EndlessBattleContextNames {
    battle::BattleEnvironment Environment = battle::BattleEnvironment::Unknown;
};
DUSK_RECORD(EndlessBattleContextNames, "EndlessBattleContextNames", (), (Environment))

class EndlessBattleContextAsset : public battle::BattleContext {
  public:
    battle::BattleEnvironment Environment = battle::BattleEnvironment::Unknown;

    battle::BattleEnvironment BattleEnvironment() const override { return Environment; }
    void Bind(std::string_view json) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    void TeamChanged(BagObject& bag, const BagObject::ItemsEventArgs* args);
    BagObject* team_ = nullptr;
    BagObject* subscribed_ = nullptr;
};

}  // namespace dusk
