#pragma once
// One colour preset for the whole game: named colours every shader reads. A configuration asset
// (assets/Managers/GlobalShaderVariablesManager.json):
//   {"Presets": [{"Name": "Dusk", "Colors": {"_Ambient": "#8090C0", ...}}, ...],
//    "selectedIndex": 0}
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/save/ScriptableSingletonManager.h"
#include "engine/Math.h"

namespace dusk {

template <class T>
struct GlobalVariable {
    std::string Name;
    T Value{};
};

struct GlobalShaderVariables {
    std::vector<GlobalVariable<engine::Color>> Colors;
};

struct GlobalShaderVariablePreset {
    std::string Name;
    GlobalShaderVariables Variables;
};

class GlobalShaderVariablesManager
    : public ScriptableSingletonManager<GlobalShaderVariablesManager> {
  public:
    std::vector<GlobalShaderVariablePreset> Presets;

    // Kept within the presets; setting it applies the preset at once. 0 without presets.
    int32_t SelectedIndex() const;
    void SelectedIndex(int32_t value);
    // Null without presets.
    const GlobalShaderVariablePreset* Preset() const;
    // Publishes the selected preset's colours in list order; no presets changes nothing.
    void SetVariables() const;

    void InternalLoad() override;
    void OnEnable() override;
    // Throws FormatError naming the fault; the manager is left as it was.
    void Bind(std::string_view json) override;

  private:
    int32_t _selectedIndex = 0;
};

}  // namespace dusk
