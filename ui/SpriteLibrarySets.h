#pragma once
// A tool for the debug page: label choices of the object's sprite library kept as numbered sets
// and shown again with one button.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "engine/anim/SpriteResolver.h"

namespace dusk {

class SpriteLibrarySets : public engine::Behaviour {
  public:
    struct SpriteSet {
        struct Set {
            std::string name;  // a category of the library
            engine::Ref<engine::SpriteResolver> target;
            std::vector<std::string> labels;
            int32_t labelIdx = 0;
        };
        std::vector<Set> Category;
    };
    std::vector<SpriteSet> Sets;

    // A set of every category of the library on this object, first labels chosen, no targets.
    // Nothing without a library.
    void AddSet();
    // Sets with targets show their chosen label; a choice outside the labels is skipped.
    void ActivateSet(const SpriteSet& set);
    // Nothing outside the list.
    void ActivateSet(size_t index);
    void RemoveSet(const SpriteSet& set);
};

}  // namespace dusk
