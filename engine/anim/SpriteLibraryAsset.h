#pragma once
// Sprites sorted by category and label, loaded by name from the assets as JSON:
//   {"categories": [{"name": "Head", "labels": [{"name": "plain", "sprite": "skull"},
//                                               {"name": "horned", "sprite": "horned-skull"}]}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/Resources.h"

namespace dusk::engine {

struct SpriteLabel {
    std::string name;
    std::string sprite;
};

struct SpriteCategory {
    std::string name;
    std::vector<SpriteLabel> labels;
};

class SpriteLibraryAsset : public ConfigAsset {
  public:
    std::vector<SpriteCategory> categories;

    // Null when the library has no such entry.
    const std::string* GetSprite(std::string_view category, std::string_view label) const;
    // In the library's order.
    std::vector<std::string> CategoryNames() const;
    std::vector<std::string> LabelNames(std::string_view category) const;

    // Throws std::runtime_error naming the fault; the library is left as it was.
    void Bind(std::string_view json) override;
};

}  // namespace dusk::engine
