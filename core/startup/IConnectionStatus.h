#pragma once
// What the start-up chain asks the connectivity watchdog: whether the game reaches what it talks
// to. The watchdog implements it; the scene builder hands it to the transitioner.

namespace dusk {

class IConnectionStatus {
  public:
    virtual ~IConnectionStatus() = default;
    // False until the first probe succeeds.
    virtual bool isConnected() const = 0;
};

}  // namespace dusk
