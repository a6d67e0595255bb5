#pragma once
// A rich-text label. Inside a canvas it is a UI label; on an object outside any canvas it is a
// world label, drawn through the main camera among the world sprites by its sorting layer and
// order. Layout and measurements are cached until the text or a setting changes.
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/ui/Graphic.h"

namespace dusk::engine::ui {

enum class LabelKind : uint8_t { Ui, World };

class Label : public Graphic {
  public:
    std::string text;
    float fontSize = 24;
    uint8_t fontStyle = kFontNormal;  // FontStyle bits
    TextAlign alignment = TextAlign::TopLeft;
    bool wordWrap = true;
    bool richText = true;
    float lineSpacing = 0;
    std::string gradientPreset;  // a registered vertex gradient; empty for none

  private:
    // What the UI pass saw last (PollChanges), beside the fields it compares.
    struct SeenStyle {
        float fontSize = 0, lineSpacing = 0;
        uint8_t fontStyle = 0;
        TextAlign alignment = TextAlign::TopLeft;
        bool wordWrap = false, richText = false;
        bool operator==(const SeenStyle&) const = default;
    } seenStyle_;
    std::string seenText_, seenGradient_;
    TextureKey seenTexture_;
    bool seen_ = false;
    int8_t ownTexture_ = -1;  // whether this kind picks its own texture; -1 not known yet

  public:
    // World labels only.
    std::string sortingLayerName = "Default";
    int sortingOrder = 0;

    LabelKind kind() const;
    const std::vector<RichSpan>& spans();
    // The layout in the label's current rectangle.
    const TextLayout& layout();
    const TextLayout& LayoutIn(float width, float height);
    float preferredWidth();
    float preferredHeight();  // wrapped at the current width
    float PreferredHeightAt(float width);

    // The texture the glyphs are drawn with: the font's atlas (each glyph from its own page),
    // none without a font. Any other answer is sampled by every glyph instead.
    virtual TextureKey DrawTexture();

    void Draw(const DrawContext& ctx) override;
    float PreferredSize(int axis) override;
    uint8_t PollChanges() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    RichTextStyle Style() const;
    std::string parsedText_;
    bool parsedRich_ = true, parsed_ = false;
    std::vector<RichSpan> spans_;
    // Layout cache.
    TextLayout layout_;
    RichTextStyle layoutStyle_;
    float layoutW_ = -1, layoutH_ = -1;
    bool layoutValid_ = false;
    uint64_t layoutVersion_ = 0, version_ = 1;
    // Measurement cache.
    float prefW_ = -1, prefH_ = -1, prefHWidth_ = -1;
    uint64_t measureVersion_ = 0;
    RichTextStyle measureStyle_;
    bool registeredWorld_ = false;
    // Draw cache: the layout's quads in box space.
    std::vector<TextQuad> quads_;
    uint64_t layoutStamp_ = 0, quadsFor_ = UINT64_MAX, quadsGradients_ = 0;
    uint32_t quadsColor_ = 0;
    TextureKey quadsTexture_;
    std::string quadsGradient_;
};

}  // namespace dusk::engine::ui
