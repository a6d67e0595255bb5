#pragma once
// Whatever answers the config record of a unit kind.
namespace dusk {

template <class TType, class TConfig>
class IUnitConfigProvider {
  public:
    virtual ~IUnitConfigProvider() = default;
    // The kind's config, or null.
    virtual const TConfig* UnitConfig(TType type) const = 0;
};

}  // namespace dusk
