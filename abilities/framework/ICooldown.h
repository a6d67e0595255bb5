#pragma once
// A record with a cooldown, in seconds: what the cooldown passives wait for.
namespace dusk::battle {

class ICooldown {
  public:
    virtual ~ICooldown() = default;
    virtual float Cooldown() const = 0;
};

}  // namespace dusk::battle
