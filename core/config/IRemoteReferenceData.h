#pragma once
// What every remote-backed asset answers about its remote value; only tests ask it.
#include <string>

namespace dusk {

class IRemoteReferenceData {
  public:
    virtual ~IRemoteReferenceData() = default;
    virtual bool HasRemote() const = 0;
    virtual bool UsingRemote() const = 0;
    virtual bool IsLocalUpToDate() const = 0;
    virtual std::string Name() const = 0;
};

}  // namespace dusk
