/*
 * Binds a click on the same object's button to a question filled from the public key and sheet
 * fields at that moment, so later edits to them count.
 */
#include "ui/InfoButton.h"

#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "ui/GUIManager.h"
#include "ui/Question.h"

namespace dusk {

void InfoButton::OnCreate() {
    if (engine::ui::Button* b = object().GetComponent<engine::ui::Button>())
        b->onClick.Add(this, &InfoButton::Show);
}

void InfoButton::Show() {
    Question q;
    q.titleKey = TitleKey;
    q.titleSheet = TitleSheet;
    q.questionKey = MessageKey;
    q.questionSheet = MessageSheet;
    q.yesKey = "Close";
    q.answer = [](bool) {};
    q.centered = true;
    GUIManager::ShowQuestion(q);
}

}  // namespace dusk
