#include "scenes/ArmoryFigure.h"

#include <array>
#include <string>

#include "engine/Resources.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/anim/SpriteLibraryAsset.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "inventory/CharacterController.h"
#include "inventory/EventAsset.h"
#include "inventory/WardrobeManager.h"
#include "inventory/WardrobePopup.h"
#include "inventory/WardrobeSkinImage.h"
#include "inventory/WardrobeSkinView.h"
#include "inventory/WardrobeToggle.h"
#include "platform/localization/Localization.h"
#include "ui/DialogLayout.h"
#include "ui/LayoutHelpers.h"

namespace dusk {

namespace {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

struct PartPlace {
    const char* name;
    Vec2 position, size;
};
// Back to front; the figure spans about 260 x 360 around its centre.
constexpr std::array<PartPlace, 17> kParts = {{
    {"Staff", {-96, 10}, {70, 320}},
    {"BackUpperArms", {-62, 40}, {44, 64}},
    {"BackLowerArms", {-74, -14}, {40, 58}},
    {"BackPalm", {-80, -54}, {36, 36}},
    {"BackFingers", {-82, -76}, {32, 26}},
    {"HoodBack", {0, 112}, {136, 124}},
    {"ShoulderCoverBack", {-48, 70}, {74, 52}},
    {"Robe", {0, -44}, {176, 226}},
    {"Belt", {0, -12}, {150, 32}},
    {"Sleeve", {56, 22}, {62, 92}},
    {"FrontUpperArms", {72, 30}, {44, 64}},
    {"FrontLowerArms", {82, -22}, {40, 58}},
    {"FrontHandBottom", {88, -64}, {36, 30}},
    {"FrontHandTop", {88, -48}, {36, 30}},
    {"ShoulderCoverFront", {50, 70}, {74, 52}},
    {"Face", {0, 106}, {72, 72}},
    {"HoodFront", {0, 136}, {112, 70}},
}};

std::string Term(const char* term, const char* fallback) {
    return platform::Localization::GetTranslation(term).value_or(fallback);
}

engine::ui::Image& Image(SceneObject& o, const std::string& sprite, Color color) {
    auto& image = o.AddComponent<engine::ui::Image>();
    image.SetSprite(sprite);
    image.color = color;
    return image;
}

engine::ui::Label& Label(SceneObject& o, const std::string& text, float size) {
    auto& label = o.AddComponent<engine::ui::Label>();
    label.text = text;
    label.fontSize = size;
    label.alignment = engine::TextAlign::Center;
    return label;
}

}  // namespace

SceneObject& ArmoryFigure::BuildFigure(SceneObject& panel) {
    SceneObject& figure =
        LayoutHelpers::Child(panel, "Character", {0.5f, 0.5f}, {0, 40}, {280, 380});
    const auto& library = engine::Resources::Load<engine::SpriteLibraryAsset>(kLibrary);
    for (const PartPlace& p : kParts) {
        SceneObject& part = LayoutHelpers::Child(figure, p.name, {0.5f, 0.5f}, p.position, p.size);
        const std::string* sprite = library.GetSprite(p.name, "T1");
        Image(part, sprite ? *sprite : "", Color::White()).raycastTarget = false;
    }
    // The seasonal skins' keepsakes at the figure's feet, each shown while its skin is worn.
    struct Keepsake {
        const char* name;
        const char* skin;
        EventType event;
        const char* sprite;
        Color color;
        float x;
    };
    constexpr std::array<Keepsake, 2> kKeepsakes = {{
        {"HalloweenKeepsake", kHalloweenSkin, EventType::Halloween, "Currency_Pumpkins",
         Color::FromBytes(255, 140, 30), -96},
        {"ChristmasKeepsake", kChristmasSkin, EventType::Christmas, "Currency_Cookies",
         Color::FromBytes(214, 160, 100), 96},
    }};
    for (const Keepsake& k : kKeepsakes) {
        SceneObject& o = LayoutHelpers::Child(figure, k.name, {0.5f, 0}, {k.x, 28}, {56, 56});
        auto& image = Image(o, k.sprite, k.color);
        image.raycastTarget = false;
        image.preserveAspect = true;
        image.SetEnabled(false);  // until its skin is known to be worn
        auto& asset = o.AddComponent<EventAsset>();
        asset.Event = k.event;
        asset.skin = &engine::Resources::Load<WardrobeSkin>(k.skin);
    }
    return figure;
}

CharacterController& ArmoryFigure::AddController(engine::Scene& scene, SceneObject& figure) {
    SceneObject& o = scene.CreateObject("CharacterController");
    o.SetActive(false);  // set up before it is created
    auto& c = o.AddComponent<CharacterController>();
    c.maxTiers = 10;
    c.maxSkins = 3;
    c.library = &engine::Resources::Load<engine::SpriteLibraryAsset>(kLibrary);
    c.halloweenSkin = &engine::Resources::Load<WardrobeSkin>(kHalloweenSkin);
    c.christmasSkin = &engine::Resources::Load<WardrobeSkin>(kChristmasSkin);
    for (size_t i = 0; i < CharacterController::kPartNames.size(); ++i)
        if (SceneObject* part = figure.Find(CharacterController::kPartNames[i]))
            c.parts[i] = part->GetComponent<engine::ui::Image>();
    o.SetActive(true);
    return c;
}

void ArmoryFigure::BuildWardrobeButton(SceneObject& panel) {
    SceneObject& o = LayoutHelpers::Child(panel, "Wardrobe", {0.5f, 0}, {0, 56}, {240, 64});
    Image(o, "", Color::FromBytes(72, 52, 104));
    o.AddComponent<engine::ui::Button>();
    SceneObject& caption = LayoutHelpers::Child(o, "Caption", {0.5f, 0.5f}, {22, 0}, {186, 56});
    Label(caption, Term("Menu/Wardrobe", "Wardrobe"), 26).raycastTarget = false;
    // The skin the necromancer wears, beside the caption.
    SceneObject& skin = LayoutHelpers::Child(o, "Skin", {0, 0.5f}, {34, 0}, {52, 52});
    Image(skin, "Necromancer", Color::White()).raycastTarget = false;
    skin.AddComponent<WardrobeSkinImage>().character = WardrobeCharacter::Necromancer;
    o.AddComponent<WardrobeToggle>();
}

WardrobePopup& ArmoryFigure::BuildWardrobePopup(SceneObject& popups) {
    SceneObject& window =
        DialogLayout::Build(popups, "WardrobePopup", Term("Menu/Wardrobe", "Wardrobe"), "", true);
    engine::ui::RectOf(window).sizeDelta = {500, 800};
    auto& popup = window.AddComponent<WardrobePopup>();
    DialogLayout::AddCloseButton(window);
    const WardrobeManager* wardrobe = WardrobeManager::Instance();
    if (!wardrobe) return popup;
    int i = 0;
    for (const auto& skin : wardrobe->Skins()) {
        if (!skin) continue;
        const float x = -152.f + 152.f * static_cast<float>(i % 3);
        const float y = 250.f - 172.f * static_cast<float>(i / 3);
        ++i;
        SceneObject& tile =
            LayoutHelpers::Child(window, skin->Title, {0.5f, 0.5f}, {x, y}, {140, 160});
        tile.SetActive(false);
        Image(tile, "", Color::FromBytes(46, 32, 66));
        tile.AddComponent<engine::ui::Button>();
        SceneObject& frame =
            LayoutHelpers::Child(tile, "Selectable", {0.5f, 0.5f}, {0, 0}, {140, 160});
        auto& selectable = Image(frame, "CardFrame", Color::White());
        selectable.raycastTarget = false;
        SceneObject& picture = LayoutHelpers::Child(tile, "Skin", {0.5f, 0.5f}, {0, 14}, {96, 96});
        auto& skinImage = Image(picture, skin->Sprite, Color::White());
        skinImage.raycastTarget = false;
        SceneObject& mark = LayoutHelpers::Child(tile, "Active", {1, 1}, {-20, -20}, {30, 30});
        auto& active = Image(mark, "Star", Color::White());
        active.raycastTarget = false;
        SceneObject& title = LayoutHelpers::Child(tile, "Title", {0.5f, 0}, {0, 22}, {136, 36});
        auto& titleText = Label(title, skin->Title, 16);
        titleText.raycastTarget = false;
        auto& view = tile.AddComponent<WardrobeSkinView>();
        view.skin = skin;
        view.titleText = &titleText;
        view.activeIMG = &active;
        view.selectableIMG = &selectable;
        view.skinImage = &skinImage;
        tile.SetActive(true);
    }
    return popup;
}

}  // namespace dusk
