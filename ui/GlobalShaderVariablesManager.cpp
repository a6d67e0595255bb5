#include "ui/GlobalShaderVariablesManager.h"

#include <nlohmann/json.hpp>

#include "engine/fx/Material.h"
#include "engine/render/RichText.h"
#include "platform/FormatError.h"

namespace dusk {
namespace {

int32_t Wrap(int32_t value, size_t count) {
    if (count == 0) return 0;
    const auto n = static_cast<int32_t>(count);
    return ((value % n) + n) % n;
}

}  // namespace

int32_t GlobalShaderVariablesManager::SelectedIndex() const {
    return Wrap(_selectedIndex, Presets.size());
}

void GlobalShaderVariablesManager::SelectedIndex(int32_t value) {
    _selectedIndex = Wrap(value, Presets.size());
    SetVariables();
}

const GlobalShaderVariablePreset* GlobalShaderVariablesManager::Preset() const {
    if (Presets.empty()) return nullptr;
    return &Presets[static_cast<size_t>(SelectedIndex())];
}

void GlobalShaderVariablesManager::SetVariables() const {
    const GlobalShaderVariablePreset* preset = Preset();
    if (!preset) return;
    for (const auto& v : preset->Variables.Colors)
        engine::Material::SetGlobalColor(v.Name, v.Value);
}

void GlobalShaderVariablesManager::InternalLoad() {
    ScriptableSingletonManager::InternalLoad();
    SetVariables();
}

void GlobalShaderVariablesManager::OnEnable() {
    ScriptableSingletonManager::OnEnable();
    SetVariables();
}

void GlobalShaderVariablesManager::Bind(std::string_view json) {
    const auto j = nlohmann::ordered_json::parse(json, nullptr, false);
    if (j.is_discarded() || !j.is_object())
        throw platform::FormatError("GlobalShaderVariablesManager: the asset is not a JSON object");
    std::vector<GlobalShaderVariablePreset> presets;
    if (auto it = j.find("Presets"); it != j.end()) {
        if (!it->is_array())
            throw platform::FormatError("GlobalShaderVariablesManager: \"Presets\" is no list");
        for (const auto& p : *it) {
            GlobalShaderVariablePreset preset;
            if (!p.is_object() || !p.contains("Name") || !p["Name"].is_string())
                throw platform::FormatError(
                    "GlobalShaderVariablesManager: a preset lacks its name");
            preset.Name = p["Name"].get<std::string>();
            if (auto colors = p.find("Colors"); colors != p.end()) {
                if (!colors->is_object())
                    throw platform::FormatError("GlobalShaderVariablesManager: preset \"" +
                                                preset.Name + "\" has no colour table");
                for (const auto& [name, value] : colors->items()) {
                    engine::Color c;
                    if (!value.is_string() || !engine::ParseHexColor(value.get<std::string>(), c))
                        throw platform::FormatError("GlobalShaderVariablesManager: colour \"" +
                                                    name + "\" is no #RRGGBB or #RRGGBBAA");
                    preset.Variables.Colors.push_back({name, c});
                }
            }
            presets.push_back(std::move(preset));
        }
    }
    int32_t index = _selectedIndex;
    if (auto it = j.find("selectedIndex"); it != j.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 0)
            throw platform::FormatError(
                "GlobalShaderVariablesManager: \"selectedIndex\" is no whole number of 0 or more");
        index = it->get<int32_t>();
    }
    Presets = std::move(presets);
    _selectedIndex = index;
}

}  // namespace dusk
