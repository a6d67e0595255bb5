#pragma once
// A member declared with an interface type (a field or list element of type IGenerator, say):
// it holds any registered record, as Object does, but the stream declares it under the
// interface's stored name, as the reference formatter does. Reading builds only registered
// classes; the owner checks that what it got implements the interface.
//
//   struct IGenerator { ... };
//   DUSK_INTERFACE(IGenerator, "Quillmoss.Viri.IGenerator")
//   std::vector<platform::Interface<IGenerator>> Generators;
#include <memory>
#include <utility>

#include "platform/Object.h"
#include "platform/Record.h"

namespace dusk::platform {

template <class I>
class Interface : public Object {
  public:
    using interface_type = I;
    Interface() = default;
    Interface(std::nullptr_t) {}                   // NOLINT: null converts
    Interface(Object o) : Object(std::move(o)) {}  // NOLINT
    template <class T>
    requires std::is_base_of_v<I, T> Interface(std::shared_ptr<T> p)  // NOLINT
        : Object(std::move(p)) {}
};

}  // namespace dusk::platform

// The stored name of an interface type (it has no fields of its own to describe).
#define DUSK_INTERFACE(Type, ClassName)                                          \
    [[maybe_unused]] constexpr ::dusk::platform::RecordName dusk_interface_name( \
        ::dusk::platform::RecordTag<Type>) {                                     \
        return {ClassName, ::dusk::platform::kGameLibrary, false};               \
    }
