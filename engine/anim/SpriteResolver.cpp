#include "engine/anim/SpriteResolver.h"

#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/fx/SpriteRenderer.h"

namespace dusk::engine {

bool SpriteResolver::SetCategoryAndLabel(std::string_view c, std::string_view l) {
    category = std::string(c);
    label = std::string(l);
    return Resolve();
}

bool SpriteResolver::Resolve() {
    auto* lib = object().GetComponentInParent<SpriteLibrary>(true);
    const SpriteLibraryAsset* asset = lib ? lib->library.get() : nullptr;
    auto* renderer = object().GetComponent<SpriteRenderer>();
    const std::string* sprite = asset ? asset->GetSprite(category, label) : nullptr;
    if (!sprite || !renderer) {
        Log::Warning("sprite resolver on '{}': {}", object().Path(),
                     !asset      ? "no sprite library above it"
                     : !renderer ? "no sprite renderer beside it"
                                 : "no sprite for \"" + category + "\" / \"" + label + "\"");
        return false;
    }
    renderer->sprite = *sprite;
    return true;
}

void SpriteResolver::OnEnable() {
    Behaviour::OnEnable();
    if (!category.empty() && !label.empty()) Resolve();
}

}  // namespace dusk::engine
