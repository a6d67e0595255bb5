#pragma once
// A generator of the game's first, purely idle form, as the idle save holds it.
#include <cstdint>
#include <memory>
#include <string>

#include "core/types/GeneratorType.h"
#include "platform/Interface.h"

namespace dusk {

class IGenerator {
  public:
    virtual ~IGenerator() = default;
    virtual GeneratorType Type() const = 0;
    virtual std::string JSON_KEY() const = 0;
    virtual bool Locked() const = 0;
    virtual void SetLocked(bool value) = 0;
    virtual std::shared_ptr<IGenerator> Parent() const = 0;
    virtual int32_t Tier() const = 0;
    virtual void SetTier(int32_t value) = 0;
};
DUSK_INTERFACE(IGenerator, "Quillmoss.Viri.IGenerator")

}  // namespace dusk
