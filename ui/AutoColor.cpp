#include "ui/AutoColor.h"

#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "ui/AutoCurrencyImage.h"
#include "ui/AutoRaceImage.h"
#include "ui/StyleGuide.h"

namespace dusk {

namespace {
// The shared step of the two image components: sprite always, colour unless ignored.
void Apply(engine::ui::Image* image, engine::SpriteRenderer* sprite, bool ignoreColor,
           engine::Color color, const std::string& spriteName) {
    if (image) {
        if (!ignoreColor) image->color = color;
        image->SetSprite(spriteName);
    }
    if (sprite) {
        if (!ignoreColor) sprite->color = color;
        sprite->sprite = spriteName;
    }
}

template <class C>
void FindOwn(C& c) {
    if (!c.image) c.image = c.template GetComponent<engine::ui::Image>();
    if (!c.spriteRenderer) c.spriteRenderer = c.template GetComponent<engine::SpriteRenderer>();
}
}  // namespace

void AutoColor::OnCreate() {
    image = GetComponent<engine::ui::Image>();
    spriteRenderer = GetComponent<engine::SpriteRenderer>();
    tmp = GetComponent<engine::ui::Label>();
}

void AutoColor::OnStart() {
    engine::Color color = StyleGuide::CurrencyColor(Type);
    if (auto* i = image.get()) i->color = color;
    if (auto* s = spriteRenderer.get()) s->color = color;
    if (auto* l = tmp.get()) l->color = color;
}

void AutoCurrencyImage::OnCreate() { FindOwn(*this); }

void AutoCurrencyImage::LoadStyles() {
    Apply(image.get(), spriteRenderer.get(), IgnoreColor, StyleGuide::CurrencyColor(Type),
          StyleGuide::CurrencySprite(Type));
}

void AutoRaceImage::OnCreate() { FindOwn(*this); }

void AutoRaceImage::SetType(RaceType value) {
    type = value;
    LoadStyles();
}

void AutoRaceImage::LoadStyles() {
    Apply(image.get(), spriteRenderer.get(), IgnoreColor, StyleGuide::RaceColor(type),
          StyleGuide::RaceSprite(type));
}

}  // namespace dusk
