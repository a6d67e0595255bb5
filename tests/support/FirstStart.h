#pragma once
// A first start as a player makes it: the first tutorial battle played with the mouse to its
// end, and, for runs about later features, the tutorials after it finished as the game records
// them, so those runs begin as a player who has been through them.
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cstdint>
#include <optional>
#include <string>

#include "core/settings/SettingsManager.h"
#include "core/types/GeneratorType.h"
#include "engine/SceneObject.h"
#include "engine/input/InputScript.h"
#include "liveops/TutorialAsset.h"
#include "liveops/TutorialManager.h"

namespace dusk::test {

inline bool ActiveAt(const std::string& path) {
    engine::SceneObject* o = engine::InputScript::FindPath(path);
    return o && o->activeInTree();
}

// Called every frame while the first battle runs: at a victory the victory tutorial's steps
// and the way home, at a fall the give-up and the defeat panel's way out, which leads into the
// battle again until it is won.
class FirstBattleEnd {
  public:
    explicit FirstBattleEnd(std::string fixturesDir) : dir_(std::move(fixturesDir)) {}
    // Replaces `script` (restarting `frame`) when an end panel shows.
    void Step(std::optional<engine::InputScript>& script, uint64_t& frame) {
        if (ending_ && script && script->finished() && !ActiveAt("Canvas/Respawn/Window") &&
            !ActiveAt("Canvas/Defeat") && !ActiveAt("Canvas/Victory"))
            ending_ = false;
        if (ending_) return;
        if (ActiveAt("Canvas/Victory/Window/Menu")) {
            ending_ = true;
            script = engine::InputScript::Load(dir_ + "/startup/first_battle_victory.txt");
            frame = 0;
        } else if (ActiveAt("Canvas/Respawn/Window/GiveUp")) {
            ending_ = true;
            script = engine::InputScript::Parse(
                "after 20 tap-object Canvas/Respawn/Window/GiveUp\n"
                "wait-active Canvas/Defeat/Window/Menu\n"
                "after 20 tap-object Canvas/Defeat/Window/Menu\n");
            frame = 0;
        }
    }

  private:
    std::string dir_;
    bool ending_ = false;
};

// What the rest of the tutorials leave behind once a player has gone through them: each one
// completed in the tutorial save, and the entries their reveal steps open unlocked in the
// settings (the grimoire opens with the campaign's stages, so it is left to them), and every
// minion kind's first-time card seen, so no card comes up over the screen a run taps on after a
// chest or a summon. A tutorial already running is skipped first so its screen closes.
inline void FinishTutorials() {
    TutorialManager& m = TutorialManager::Get();
    if (m.current) TutorialManager::Skip();
    for (auto& t : m.Tutorials)
        if (tutorial::TutorialAsset* a = t.get()) a->completed = true;
    SettingsManager::SetReliquaryUnlocked(true);
    SettingsManager::SetPiggyBankUnlocked(true);
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<GeneratorType>>(
        [](auto kind) { SettingsManager::AddMinionTypeUnlocked(kind.value); });
    m.Save();
}

}  // namespace dusk::test
