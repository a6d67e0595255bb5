#pragma once
// A battle boost as the boosts view holds a queued offer.
namespace dusk {

class IPeriodicBooster {
  public:
    virtual ~IPeriodicBooster() = default;
    // Grants the boost; 0 or less means the configured duration.
    virtual void Activate(double duration) = 0;
    virtual bool IsInteractable() const = 0;
    virtual bool Paused() const = 0;
    virtual void SetPaused(bool value) = 0;
};

}  // namespace dusk
