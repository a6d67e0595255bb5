#include "inventory/ReskinAnimation.h"

#include <string>

#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/fx/SpriteRenderer.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobeSkin.h"

namespace dusk {

std::vector<std::string> ReskinAnimation::LoadSheet(std::string_view title) {
    std::vector<std::string> frames;
    const auto* sheet =
        engine::Resources::TryLoad<engine::SpriteLibraryAsset>("Necromancer/" + std::string(title));
    if (!sheet) return frames;
    for (const engine::SpriteCategory& c : sheet->categories)
        for (const engine::SpriteLabel& l : c.labels) frames.push_back(l.sprite);
    return frames;
}

bool ReskinAnimation::FrameKey(std::string_view sprite, std::string_view& key) {
    const size_t first = sprite.find('_');
    if (first == std::string_view::npos) return false;
    key = sprite.substr(first + 1);
    key = key.substr(0, key.find('_'));
    return true;
}

std::string_view ReskinAnimation::Reskinned(std::string_view shown) const {
    std::string_view key;
    // A frame named without "_" has no key to look up: it stays as the animation drew it.
    if (!FrameKey(shown, key)) return shown;
    for (const std::string& s : sprites) {
        std::string_view k;
        if (FrameKey(s, k) && k == key) return s;
    }
    return shown;
}

void ReskinAnimation::RefreshSheet() {
    // Asked every frame: the title is compared in place and copied only for a new sheet.
    const std::string& title = WardrobeManager::ActiveSkinTitle(WardrobeCharacter::Necromancer);
    if (loaded_ && title == spritesheet) return;
    sprites = LoadSheet(title);
    spritesheet = title;
    loaded_ = true;
}

void ReskinAnimation::OnLateTick() {
    RefreshSheet();
    auto* sprite = GetComponent<engine::SpriteRenderer>();
    if (!sprite) return;
    const std::string_view shown = Reskinned(sprite->sprite);
    if (shown != sprite->sprite) sprite->sprite = std::string(shown);
}

}  // namespace dusk
