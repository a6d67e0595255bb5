#pragma once
// A feature that keeps one save record under a fixed key. Every concrete provider also has a
// public static `StaticKey` with the same key and is declared to the save store with
// DUSK_SAVE_PROVIDER (core/save/SaveProviders.h), which is how the store learns its keys.
#include <string>

namespace dusk {

class IDataProvider {
  public:
    virtual ~IDataProvider() = default;
    virtual std::string Key() const = 0;
};

}  // namespace dusk
