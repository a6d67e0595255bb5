#pragma once
// What tooling asks of every remote-backed asset.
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
