#pragma once
// A configuration asset holding one value of T, set in its asset file under "data". Reading the
// asset as a T gives that value.
#include <string_view>

#include <boost/describe.hpp>

#include "engine/Resources.h"
#include "platform/Json.h"
#include "platform/Record.h"

namespace dusk {

// Whether an asset file can hold a value of T. A type with no data form (unit models, built
// from base values and configs) says false: its asset ignores the file and is filled at run
// time through SetValue.
template <class T>
inline constexpr bool kValueInAssetFile = true;

template <class T>
class ReferenceData : public engine::ConfigAsset {
  public:
    T data{};

    operator const T&() const { return data; }  // NOLINT: the asset reads as its value
    const T& Value() const { return data; }
    void SetValue(T value) { data = std::move(value); }

    void Bind(std::string_view json) override {
        if constexpr (kValueInAssetFile<T>) platform::json::Read(json, *this);
    }

    BOOST_DESCRIBE_CLASS(ReferenceData, (), (data), (), ())
};

template <class T>
constexpr platform::RecordName dusk_record_name(platform::RecordTag<ReferenceData<T>>) {
    return {"ReferenceData`1", platform::kGameLibrary, false};
}

}  // namespace dusk
