/*
 * Draws one row from its type, tier and level, and destroys the row's object on disable. Whoever
 * fills the fields calls UpdateVisuals afterwards, as setting them redraws nothing.
 */
#include "inventory/ProgressConversionMinion.h"

#include <set>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace dusk {

void ProgressConversionMinion::UpdateVisuals() {
    const PortraitSprite* portrait = nullptr;
    // The first entry for the type wins; later duplicates are ignored.
    for (const PortraitSprite& p : Sprites)
        if (p.Type == Type) {
            portrait = &p;
            break;
        }
    if (engine::ui::Image* image = Portrait.get()) {
        if (portrait) {
            image->SetSprite(portrait->Sprite);
        } else {
            // Saves may name types the table was never given: show none, say so once.
            static engine::ProcessValue<std::set<GeneratorType>> reported;
            // insert reports true only for a type not yet in the set, so ten rows of one unknown
            // type log a single warning.
            if (reported->insert(Type).second)
                engine::Log::Warning("ProgressConversionMinion: no portrait for minion type {}",
                                     static_cast<int>(Type));
            image->SetSprite("");
        }
    }
    if (engine::ui::Label* t = TierText.get()) t->text = std::to_string(Tier);
    if (engine::ui::Label* l = LevelText.get()) l->text = "Lvl " + std::to_string(Level);
}

void ProgressConversionMinion::OnDisable() {
    Behaviour::OnDisable();
    engine::Engine::Destroy(object());
}

}  // namespace dusk
