#pragma once
// AbilityReferenceDataBase, AbilityReferenceData<T>: the configuration asset that holds one
// ability record. Ability components and the unit lists share that one record object, so a
// remote value written into it counts from the record's next use.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "abilities/Ability.h"
#include "abilities/records/AbilityValueCheck.h"
#include "engine/Resources.h"
#include "platform/Json.h"

namespace dusk::abilities {

class AbilityReferenceDataBase : public engine::ConfigAsset {
  public:
    virtual Ability& ability() = 0;
    virtual const Ability& ability() const = 0;
    // Overwrites the record's fields that `value` names, all or nothing; fields it leaves out
    // keep their values and unknown keys are ignored. Throws FormatError, changing nothing,
    // when a value does not fit or would break the ability (see AbilityValueError).
    virtual void Overwrite(const nlohmann::ordered_json& value) = 0;
    virtual nlohmann::ordered_json RecordJson() const = 0;
};

template <class T>
class AbilityReferenceData : public AbilityReferenceDataBase {
  public:
    using Record = T;
    T record;

    Ability& ability() override { return record; }
    const Ability& ability() const override { return record; }
    void Bind(std::string_view json) override {
        nlohmann::ordered_json j = platform::json::detail::Parse(json);
        if (j.contains("ability")) Overwrite(j["ability"]);
    }
    void Overwrite(const nlohmann::ordered_json& value) override {
        if (!value.is_object()) throw FormatError("an ability value must be a JSON object");
        T next = record;
        platform::json::ReadValue(value, next);
        if (std::string error = AbilityValueError(next); !error.empty()) throw FormatError(error);
        record = next;
    }
    nlohmann::ordered_json RecordJson() const override { return platform::json::ToJson(record); }
};

}  // namespace dusk::abilities
