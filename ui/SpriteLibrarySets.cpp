#include "ui/SpriteLibrarySets.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/anim/SpriteLibrary.h"
#include "engine/anim/SpriteLibraryAsset.h"

namespace dusk {

void SpriteLibrarySets::AddSet() {
    auto* library = object().GetComponent<engine::SpriteLibrary>();
    if (!library || !library->library) return;
    SpriteSet set;
    for (const auto& name : library->library->CategoryNames())
        set.Category.push_back({name, nullptr, library->library->LabelNames(name), 0});
    Sets.push_back(std::move(set));
}

void SpriteLibrarySets::ActivateSet(const SpriteSet& set) {
    for (const auto& s : set.Category) {
        if (!s.target || s.labelIdx < 0 || static_cast<size_t>(s.labelIdx) >= s.labels.size())
            continue;
        s.target->SetCategoryAndLabel(s.name, s.labels[static_cast<size_t>(s.labelIdx)]);
    }
}

void SpriteLibrarySets::ActivateSet(size_t index) {
    if (index < Sets.size()) ActivateSet(Sets[index]);
}

void SpriteLibrarySets::RemoveSet(const SpriteSet& set) {
    auto it =
        std::find_if(Sets.begin(), Sets.end(), [&](const SpriteSet& s) { return &s == &set; });
    if (it != Sets.end()) Sets.erase(it);
}

}  // namespace dusk
