/*
 * Turns a label's text into spans, a layout and finally textured quads, keeping each stage until
 * its inputs differ. spans() raises version_ when it parses again, which outdates the layout and
 * the measurements, and LayoutIn raises layoutStamp_, which outdates the quads. Draw pulls this
 * whole chain, while the layout passes only ask for measurements. PollChanges keeps a separate
 * record of the settings to tell the UI pass whether to redraw or to lay out again.
 */
#include "engine/ui/Label.h"

#include <typeinfo>

#include "engine/SceneObject.h"
#include "engine/fx/Material.h"
#include "engine/render/Fonts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

LabelKind Label::kind() const {
    return object().GetComponentInParent<Canvas>() ? LabelKind::Ui : LabelKind::World;
}

const std::vector<RichSpan>& Label::spans() {
    // parsed_ covers the first call: an empty text with rich text on equals the initial record and
    // would otherwise count as parsed.
    if (!parsed_ || parsedText_ != text || parsedRich_ != richText) {
        spans_ = richText ? ParseRichText(text) : ParsePlainText(text);
        parsedText_ = text;
        parsedRich_ = richText;
        parsed_ = true;
        ++version_;
    }
    return spans_;
}

RichTextStyle Label::Style() const {
    RichTextStyle st;
    st.fontSize = fontSize;
    st.fontStyle = fontStyle;
    st.color = Color::White();  // the draw colour multiplies in, so colour changes are free
    st.align = alignment;
    st.wrap = wordWrap;
    st.lineSpacing = lineSpacing;
    return st;
}

namespace {
// Colour is left out because Style() sets it to white each time.
bool SameStyle(const RichTextStyle& a, const RichTextStyle& b) {
    return a.fontSize == b.fontSize && a.fontStyle == b.fontStyle && a.align == b.align &&
           a.wrap == b.wrap && a.lineSpacing == b.lineSpacing;
}
}  // namespace

const TextLayout& Label::LayoutIn(float w, float h) {
    const auto& sp = spans();
    RichTextStyle st = Style();
    if (!layoutValid_ || layoutVersion_ != version_ || w != layoutW_ || h != layoutH_ ||
        !SameStyle(st, layoutStyle_)) {
        layout_ = LayoutRichText(sp, st, w, h);
        // Draw compares this stamp with quadsFor_, which starts at UINT64_MAX so that the first
        // draw builds its quads.
        ++layoutStamp_;
        layoutVersion_ = version_;
        layoutW_ = w;
        layoutH_ = h;
        layoutStyle_ = st;
        layoutValid_ = true;
    }
    return layout_;
}

const TextLayout& Label::layout() {
    Rect r = rectTransform().rect();
    return LayoutIn(r.width, r.height);
}

float Label::preferredWidth() {
    const auto& sp = spans();
    RichTextStyle st = Style();
    if (measureVersion_ != version_ || !SameStyle(st, measureStyle_)) {
        measureVersion_ = version_;
        measureStyle_ = st;
        // -1 means not measured yet, so width and height are each measured only once something
        // asks for them.
        prefW_ = prefH_ = prefHWidth_ = -1;
    }
    if (prefW_ < 0) prefW_ = MeasureRichText(sp, st, 0).x;
    return prefW_;
}

float Label::preferredHeight() { return PreferredHeightAt(rectTransform().rect().width); }

float Label::PreferredHeightAt(float w) {
    preferredWidth();  // validates the cache
    // One height is kept, together with the width it was measured at; asking for another width
    // measures again.
    if (prefH_ < 0 || prefHWidth_ != w) {
        prefH_ = MeasureRichText(spans(), Style(), wordWrap ? w : 0).y;
        prefHWidth_ = w;
    }
    return prefH_;
}

float Label::PreferredSize(int axis) {
    // Layout asks after its horizontal pass has set this label's width (in lastRect).
    return axis == 0 ? preferredWidth() : PreferredHeightAt(rectTransform().lastRect.width);
}

TextureKey Label::DrawTexture() {
    const Material* font = Fonts::FontMaterial();
    return font ? font->mainTexture() : TextureKey{};
}

void Label::Draw(const DrawContext& ctx) {
    Color c = DrawColor(ctx.alpha);
    if (c.a <= 0 || text.empty()) return;
    const TextLayout& l = LayoutIn(ctx.rect.width, ctx.rect.height);
    // Box-local (origin lower-left) to screen.
    Affine2 m = ctx.toScreen * Affine2{1, 0, 0, 1, ctx.rect.x, ctx.rect.y};
    TextGradient g;
    bool hasGradient = !gradientPreset.empty() && FindTextGradient(gradientPreset, g);
    // The tint travels in the corner colours, since the layout itself is white. Without a preset,
    // four white corners take it: a red label gets four red corners. Alpha stays out of them and
    // is passed as c.a.
    if (c.r != 1 || c.g != 1 || c.b != 1) {
        auto mul = [&](Color x) { return Color{x.r * c.r, x.g * c.g, x.b * c.b, x.a}; };
        if (!hasGradient) g = {Color::White(), Color::White(), Color::White(), Color::White()};
        g = {mul(g.topLeft), mul(g.topRight), mul(g.bottomLeft), mul(g.bottomRight)};
        hasGradient = true;
    }
    // The quads only change with the layout, the colour, the gradients or the texture.
    uint32_t packed = PackColor(c);
    TextureKey texture = DrawTexture();
    // The preset's name alone is not enough: the gradient version also catches a change of the
    // registered gradients under the same name.
    if (quadsFor_ != layoutStamp_ || quadsColor_ != packed || quadsGradient_ != gradientPreset ||
        quadsGradients_ != TextGradientVersion() || quadsTexture_ != texture) {
        BuildTextQuads(l, hasGradient ? &g : nullptr, c.a, quads_);
        // The qualified call asks for the font's own texture. A derived kind that answers
        // differently gets its texture on every quad, replacing the glyph pages.
        if (texture != Label::DrawTexture())
            for (TextQuad& q : quads_) q.texture = texture;
        quadsTexture_ = texture;
        quadsFor_ = layoutStamp_;
        quadsColor_ = packed;
        quadsGradient_ = gradientPreset;
        quadsGradients_ = TextGradientVersion();
    }
    AddTextQuads(ctx.list, quads_, l, m, c.a);
}

uint8_t Label::PollChanges() {
    uint8_t changes = PollBase();
    const SeenStyle& was = seenStyle_;
    // These settings can change the measured size. Alignment only moves glyphs inside the box, so
    // it asks for a redraw without a new layout.
    bool sized = !seen_ || fontSize != was.fontSize || lineSpacing != was.lineSpacing ||
                 fontStyle != was.fontStyle || wordWrap != was.wordWrap ||
                 richText != was.richText || text != seenText_;
    if (sized || alignment != was.alignment) {
        changes |= RectTransform::kDrawChange | (sized ? RectTransform::kLayoutChange : 0);
        seenStyle_ = {fontSize, lineSpacing, fontStyle, alignment, wordWrap, richText};
        if (text != seenText_) seenText_ = text;
        seen_ = true;
    }
    if (gradientPreset.size() != seenGradient_.size() || gradientPreset != seenGradient_) {
        seenGradient_ = gradientPreset;
        changes |= RectTransform::kDrawChange;
    }
    // A kind that picks its own texture is asked each pass; the font's own is watched by the
    // pass for every label at once.
    if (ownTexture_ < 0) ownTexture_ = typeid(*this) != typeid(Label);
    // The type test above runs on the first poll only; its result stays in ownTexture_ as 0 or 1.
    if (ownTexture_) {
        TextureKey t = DrawTexture();
        if (t != seenTexture_) {
            seenTexture_ = t;
            changes |= RectTransform::kDrawChange;
        }
    }
    return changes;
}

void Label::OnEnable() {
    Graphic::OnEnable();
    if (kind() == LabelKind::World) {
        UiSystem::RegisterWorldLabel(*this);
        // Remembered so that OnDisable unregisters the label even if it has moved under a canvas
        // since and kind() would now answer Ui.
        registeredWorld_ = true;
    }
}

void Label::OnDisable() {
    Graphic::OnDisable();
    if (registeredWorld_) UiSystem::UnregisterWorldLabel(*this);
    registeredWorld_ = false;
}

}  // namespace dusk::engine::ui
