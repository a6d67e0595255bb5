#pragma once
// The desktop branch editor (duskbinder --talent-editor BRANCH): one grimoire branch's talents
// as movable nodes joined by lines, written back to its asset file.
#include <string_view>

namespace dusk {

class TalentEditorScene {
  public:
    static constexpr int kScene = 30;

    // Loads the editor for the branch named by its race ("Zombie"); false for any other name.
    static bool Open(std::string_view branch);
};

}  // namespace dusk
