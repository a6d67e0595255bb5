#pragma once
// A manager that loads its own save record from the save store.
namespace dusk {

class IPersistantManager {
  public:
    virtual ~IPersistantManager() = default;
    // Takes the stored record over; true when one was found.
    virtual bool LoadSaveFile() = 0;
};

}  // namespace dusk
