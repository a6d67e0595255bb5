/*
 * Enabling fires the animator's "play" trigger, and the handler registered in OnCreate switches
 * the object off when the clip reports its end.
 */
#include "battle/environment/PlayOnce.h"

#include "engine/SceneObject.h"
#include "engine/anim/Animator.h"

namespace dusk::battle {

void PlayOnce::OnCreate() {
    // The clip's end event calls this by name.
    DefineHandler("OnAnimationFinished", [this] { OnAnimationFinished(); });
}

void PlayOnce::OnEnable() {
    if (!animator) animator = object().GetComponent<engine::Animator>();
    if (engine::Animator* a = animator.get()) {
        // Clears a trigger still pending from an earlier enabling before setting it anew.
        a->ResetTrigger("play");
        a->SetTrigger("play");
    }
}

void PlayOnce::OnAnimationFinished() { object().SetActive(false); }

}  // namespace dusk::battle
