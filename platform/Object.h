#pragma once
// An `object`-typed member of a save record: null, a boxed primitive or string, or any
// described record, enum or container. Reading one from a stream builds only types that are
// registered by stored class name (Register<T>(), or boxing a T once); an unknown name is an
// error, never a type picked by the stream.
//
// Building or reading an Object of T needs the codecs: include platform/Nrbf.h or
// platform/Json.h where that happens.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "platform/NrbfTree.h"

namespace dusk::platform {

namespace nrbf::detail {
class Writer;
class Binder;
struct TypeInfo;
}  // namespace nrbf::detail

namespace detail {
struct JsonContext;

// What the codecs can do with a value whose type is known only at run time.
struct ObjectOps {
    std::type_index type;
    const nrbf::detail::TypeInfo& (*info)();
    bool boxedPrimitive;  // primitives and strings are written in place
    std::shared_ptr<void> (*make)();
    void (*writeMember)(nrbf::detail::Writer&, const void*);
    void (*writeObject)(nrbf::detail::Writer&, int32_t id, const void*);
    void (*bind)(nrbf::detail::Binder&, const nrbf::Value&, void*);
    void (*toJson)(const void*, nlohmann::ordered_json&, JsonContext&);
    void (*fromJson)(const nlohmann::ordered_json&, void*, JsonContext&);
    bool (*equal)(const void*, const void*);
    // The one-pass read of a stream whose root is this type (null where it has none): false
    // when the stream is not one it is sure of, and the general read then runs.
    bool (*quickRead)(std::span<const uint8_t>, const nrbf::Limits&, std::shared_ptr<void>&);
};

template <class T>
const ObjectOps& OpsOf();  // defined in platform/detail/Codec.h
}  // namespace detail

class Object {
  public:
    Object() = default;
    Object(std::nullptr_t) {}  // NOLINT: null converts

    // Boxes a copy of `value` (a C string becomes a std::string; an int an Int32).
    template <class T>
    requires(!std::is_same_v<std::decay_t<T>, Object> &&
             !std::is_same_v<std::decay_t<T>, std::nullptr_t>)
        Object(T&& value)  // NOLINT: boxing converts, as it does in the stream's language
        : Object(std::make_shared<Boxed<std::decay_t<T>>>(std::forward<T>(value))) {}

    // Shares `ptr`: writing keeps the identity (one object, referenced again).
    template <class T>
    Object(std::shared_ptr<T> ptr) {  // NOLINT
        if (ptr) {
            ops_ = &detail::OpsOf<T>();
            ptr_ = std::move(ptr);
        }
    }

    bool HasValue() const { return ptr_ != nullptr; }
    explicit operator bool() const { return HasValue(); }
    bool IsNull() const { return !HasValue(); }

    template <class T>
    bool Is() const {
        return ops_ && ops_->type == typeid(T);
    }
    // The value when it is a T, else nullptr.
    template <class T>
    const T* Get() const {
        return Is<T>() ? static_cast<const T*>(ptr_.get()) : nullptr;
    }
    template <class T>
    T* Get() {
        return Is<T>() ? static_cast<T*>(ptr_.get()) : nullptr;
    }
    template <class T>
    std::shared_ptr<T> Share() const {
        return Is<T>() ? std::static_pointer_cast<T>(ptr_) : nullptr;
    }

    const void* raw() const { return ptr_.get(); }
    const detail::ObjectOps* ops() const { return ops_; }
    // Used by the readers: a value already built by `ops`.
    static Object FromRaw(std::shared_ptr<void> ptr, const detail::ObjectOps& ops) {
        Object o;
        o.ptr_ = std::move(ptr);
        o.ops_ = &ops;
        return o;
    }

    friend bool operator==(const Object& a, const Object& b) {
        if (!a.ptr_ || !b.ptr_) return !a.ptr_ && !b.ptr_;
        return a.ops_->type == b.ops_->type &&
               (a.ptr_ == b.ptr_ || a.ops_->equal(a.ptr_.get(), b.ptr_.get()));
    }

  private:
    template <class T>
    using Boxed =
        std::conditional_t<std::is_same_v<T, const char*> || std::is_same_v<T, char*>, std::string,
                           std::conditional_t<std::is_same_v<T, int>, int32_t, T>>;

    std::shared_ptr<void> ptr_;
    const detail::ObjectOps* ops_ = nullptr;
};

namespace nrbf {
// Makes T readable from `object` members and stream roots by its stored class name.
template <class T>
void Register();
// The registered type of a stored class (normalized name and simple library), or nullptr.
const platform::detail::ObjectOps* FindRegistered(std::string_view normalizedName,
                                                  std::string_view library);
void RegisterOps(const platform::detail::ObjectOps& ops);
}  // namespace nrbf

}  // namespace dusk::platform
