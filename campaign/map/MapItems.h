#pragma once
// Small pieces both forms of the map items share.
#include <cstdint>
#include <vector>

#include "campaign/kingdoms/StageProgress.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace dusk::map_items {

inline void ShowExactly(const std::vector<engine::Ref<engine::SceneObject>>& objects, bool shown) {
    for (const auto& v : objects)
        if (engine::SceneObject* o = v.get()) o->SetActive(shown);
}

inline void FillFrom(engine::SceneObject& root,
                     std::vector<engine::Ref<engine::SceneObject>>& field, const char* path) {
    if (!field.empty()) return;
    if (engine::SceneObject* o = root.Find(path)) field.emplace_back(o);
}

// The item's position among `items`, -1 when it is not there.
template <class T>
int32_t PositionOf(const std::vector<engine::Ref<T>>& items, const T& item) {
    for (size_t j = 0; j < items.size(); ++j)
        if (items[j].get() == &item) return static_cast<int32_t>(j);
    return -1;
}

// The claim flag at `j`; a flag the record lacks reads as unclaimed.
inline bool Claimed(const StageProgress& data, int32_t j) {
    return j >= 0 && static_cast<size_t>(j) < data.rewardsClaimed.size() &&
           data.rewardsClaimed[static_cast<size_t>(j)];
}

}  // namespace dusk::map_items
