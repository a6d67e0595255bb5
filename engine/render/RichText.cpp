#include "engine/render/RichText.h"

#include <charconv>
#include <map>

#include "engine/Reset.h"
#include "engine/render/Sprites.h"

namespace dusk::engine {

// --- colours -------------------------------------------------------------------------------

bool ParseHexColor(std::string_view s, Color& out) {
    if (s.empty() || s[0] != '#' || (s.size() != 7 && s.size() != 9)) return false;
    uint32_t v = 0;
    for (char c : s.substr(1)) {
        int d = (c >= '0' && c <= '9')   ? c - '0'
                : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                : (c >= 'A' && c <= 'F') ? c - 'A' + 10
                                         : -1;
        if (d < 0) return false;
        v = v << 4 | static_cast<uint32_t>(d);
    }
    if (s.size() == 7) v = v << 8 | 0xFF;
    out = UnpackColor(v);
    return true;
}

bool NamedColor(std::string_view name, Color& out) {
    static const std::map<std::string_view, uint32_t> kNames = {
        {"black", 0x000000FF},  {"blue", 0x0000FFFF},    {"brown", 0xA52A2AFF},
        {"cyan", 0x00FFFFFF},   {"gold", 0xFFD700FF},    {"green", 0x00FF00FF},
        {"grey", 0x808080FF},   {"gray", 0x808080FF},    {"lightblue", 0xADD8E6FF},
        {"lime", 0x00FF00FF},   {"magenta", 0xFF00FFFF}, {"orange", 0xFFA500FF},
        {"purple", 0xA020F0FF}, {"red", 0xFF0000FF},     {"silver", 0xC0C0C0FF},
        {"white", 0xFFFFFFFF},  {"yellow", 0xFFFF00FF},
    };
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    auto it = kNames.find(lower);
    if (it == kNames.end()) return false;
    out = UnpackColor(it->second);
    return true;
}

// --- parsing -------------------------------------------------------------------------------

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        auto c = static_cast<unsigned char>(s[i]);
        uint32_t cp;
        size_t n;
        if (c < 0x80)
            cp = c, n = 1;
        else if ((c >> 5) == 6)
            cp = c & 0x1F, n = 2;
        else if ((c >> 4) == 14)
            cp = c & 0x0F, n = 3;
        else if ((c >> 3) == 30)
            cp = c & 0x07, n = 4;
        else {
            out += U'\uFFFD';
            ++i;
            continue;
        }
        if (i + n > s.size()) {
            out += U'\uFFFD';
            break;
        }
        bool bad = false;
        for (size_t k = 1; k < n; ++k) {
            auto cc = static_cast<unsigned char>(s[i + k]);
            if ((cc >> 6) != 2) bad = true;
            cp = cp << 6 | (cc & 0x3F);
        }
        out += bad ? U'\uFFFD' : static_cast<char32_t>(cp);
        i += bad ? 1 : n;
    }
    return out;
}

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
    while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
    return s;
}
std::string_view Unquote(std::string_view s) {
    s = Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}
bool StartsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

RichSpan BreakSpan() {
    RichSpan s;
    s.kind = RichSpan::Kind::Break;
    return s;
}

class RichParser {
  public:
    std::vector<RichSpan> Run(std::string_view text) {
        size_t i = 0;
        while (i < text.size()) {
            char c = text[i];
            if (c == '<') {
                size_t close = text.find('>', i + 1);
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            if (c == '\n') {
                Flush();
                spans_.push_back(BreakSpan());
                ++i;
                continue;
            }
            pending_ += c;
            ++i;
        }
        Flush();
        return std::move(spans_);
    }

  private:
    uint8_t Style() const {
        return static_cast<uint8_t>((bold_ > 0 ? kFontBold : 0) | (italic_ > 0 ? kFontItalic : 0) |
                                    (under_ > 0 ? kFontUnderline : 0) |
                                    (strike_ > 0 ? kFontStrike : 0));
    }
    void Flush() {
        if (pending_.empty()) return;
        RichSpan s;
        s.text = DecodeUtf8(pending_);
        s.style = Style();
        if (!colors_.empty()) s.color = colors_.back();
        if (!sizes_.empty()) {
            s.sizeScale = sizes_.back().first;
            s.sizePx = sizes_.back().second;
        }
        spans_.push_back(std::move(s));
        pending_.clear();
    }
    bool Toggle(int& counter, bool open) {
        Flush();
        if (open)
            ++counter;
        else if (counter > 0)
            --counter;
        return true;
    }
    bool Tag(std::string_view raw) {
        if (raw.empty() || raw.front() == ' ') return false;  // "a < b" is text
        std::string lowerName;
        std::string_view t = Trim(raw);
        size_t nameEnd = t.find_first_of("= ");
        for (char c : t.substr(0, nameEnd))
            lowerName += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        std::string_view value = nameEnd == std::string_view::npos ? "" : t.substr(nameEnd);
        if (lowerName == "b" || lowerName == "/b") return Toggle(bold_, lowerName[0] != '/');
        if (lowerName == "i" || lowerName == "/i") return Toggle(italic_, lowerName[0] != '/');
        if (lowerName == "u" || lowerName == "/u") return Toggle(under_, lowerName[0] != '/');
        if (lowerName == "s" || lowerName == "/s") return Toggle(strike_, lowerName[0] != '/');
        if (lowerName == "br" || lowerName == "br/") {
            Flush();
            spans_.push_back(BreakSpan());
            return true;
        }
        if (lowerName == "/color") {
            Flush();
            if (!colors_.empty()) colors_.pop_back();
            return true;
        }
        if (lowerName == "/size") {
            Flush();
            if (!sizes_.empty()) sizes_.pop_back();
            return true;
        }
        if (lowerName == "color" && StartsWith(value, "=")) {
            Color c;
            if (!ParseColorValue(value.substr(1), c)) return false;
            Flush();
            colors_.push_back(c);
            return true;
        }
        if (lowerName == "size" && StartsWith(value, "=")) {
            std::string_view v = Unquote(value.substr(1));
            bool percent = !v.empty() && v.back() == '%';
            if (percent) v.remove_suffix(1);
            float n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec != std::errc() || p != v.data() + v.size() || n <= 0) return false;
            Flush();
            sizes_.push_back(percent ? std::pair{n / 100.0f, 0.0f} : std::pair{1.0f, n});
            return true;
        }
        if (lowerName == "sprite") return Sprite(value);
        return false;
    }
    bool Sprite(std::string_view value) {
        RichSpan s;
        s.kind = RichSpan::Kind::Sprite;
        value = Trim(value);
        if (StartsWith(value, "=")) {
            std::string_view v = Unquote(value.substr(1));
            int n = 0;
            auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
            if (ec == std::errc() && p == v.data() + v.size())
                s.spriteIndex = n;
            else if (!v.empty())
                s.spriteName = std::string(v);
            else
                return false;
        } else {
            // Attributes: name="x" color=#...
            while (!value.empty()) {
                size_t eq = value.find('=');
                if (eq == std::string_view::npos) return false;
                std::string_view key = Trim(value.substr(0, eq));
                std::string_view rest = Trim(value.substr(eq + 1));
                size_t end;
                if (!rest.empty() && (rest[0] == '"' || rest[0] == '\'')) {
                    end = rest.find(rest[0], 1);
                    if (end == std::string_view::npos) return false;
                    ++end;
                } else {
                    end = rest.find(' ');
                    if (end == std::string_view::npos) end = rest.size();
                }
                std::string_view val = Unquote(rest.substr(0, end));
                if (key == "name")
                    s.spriteName = std::string(val);
                else if (key == "index") {
                    auto [p, ec] =
                        std::from_chars(val.data(), val.data() + val.size(), s.spriteIndex);
                    if (ec != std::errc()) return false;
                } else if (key == "color" || key == "tint") {
                    Color c;
                    if (!ParseColorValue(val, c)) return false;
                    s.spriteColor = c;
                } else {
                    return false;
                }
                value = Trim(rest.substr(end));
            }
            if (s.spriteName.empty() && s.spriteIndex < 0) return false;
        }
        Flush();
        s.style = Style();
        if (!sizes_.empty()) {
            s.sizeScale = sizes_.back().first;
            s.sizePx = sizes_.back().second;
        }
        spans_.push_back(std::move(s));
        return true;
    }

    std::vector<RichSpan> spans_;
    std::string pending_;
    int bold_ = 0, italic_ = 0, under_ = 0, strike_ = 0;
    std::vector<Color> colors_;
    std::vector<std::pair<float, float>> sizes_;
};

}  // namespace

bool ParseColorValue(std::string_view v, Color& out) {
    v = Unquote(v);
    return ParseHexColor(v, out) || NamedColor(v, out);
}

std::vector<RichSpan> ParseRichText(std::string_view utf8) { return RichParser().Run(utf8); }

std::vector<RichSpan> ParsePlainText(std::string_view utf8) {
    std::vector<RichSpan> out;
    while (!utf8.empty()) {
        size_t nl = utf8.find('\n');
        if (nl != 0) {
            RichSpan s;
            s.text = DecodeUtf8(utf8.substr(0, nl));
            out.push_back(std::move(s));
        }
        if (nl == std::string_view::npos) break;
        out.push_back(BreakSpan());
        utf8.remove_prefix(nl + 1);
    }
    return out;
}

// --- layout --------------------------------------------------------------------------------

namespace {

struct Item {
    uint32_t cp = 0;
    uint32_t font = 0;
    float adv = 0;
    float px = 0;
    Color color;
    uint8_t style = 0;
    uint32_t sprite = 0;
    bool isBreak = false;
    bool isSpace = false;
};

struct Line {
    size_t begin, end;
    float width;
};

void Flatten(const std::vector<RichSpan>& spans, const RichTextStyle& st, std::vector<Item>& out) {
    for (const RichSpan& s : spans) {
        float px = (s.sizePx > 0 ? s.sizePx : st.fontSize) * s.sizeScale;
        uint8_t style = static_cast<uint8_t>(st.fontStyle | s.style);
        if (s.kind == RichSpan::Kind::Break) {
            Item it;
            it.isBreak = true;
            it.font = Fonts::Key(style, px);
            it.px = px;
            out.push_back(it);
        } else if (s.kind == RichSpan::Kind::Sprite) {
            Item it;
            it.sprite =
                s.spriteIndex >= 0 ? Sprites::ByIndex(s.spriteIndex) : Sprites::Id(s.spriteName);
            it.font = Fonts::Key(style, px);
            it.px = px;
            it.adv = std::round(px * 1.1f);
            it.color = s.spriteColor.value_or(Color::White());
            it.style = style;
            out.push_back(it);
        } else {
            uint32_t font = Fonts::Key(style, px);
            Color color = s.color.value_or(st.color);
            for (char32_t c : s.text) {
                Item it;
                it.cp = static_cast<uint32_t>(c);
                it.font = font;
                it.px = px;
                it.adv = Fonts::Advance(font, it.cp);
                it.color = color;
                it.style = style;
                it.isSpace = c == U' ' || c == U'\t';
                out.push_back(it);
            }
        }
    }
}

void BreakLines(const std::vector<Item>& items, bool wrap, float width, std::vector<Line>& lines) {
    size_t start = 0, lastSpace = SIZE_MAX;
    float x = 0;
    auto endLine = [&](size_t end) {
        float w = 0, trailing = 0;
        for (size_t k = start; k < end; ++k) {
            if (items[k].isBreak) continue;
            w += items[k].adv;
            trailing = items[k].isSpace ? trailing + items[k].adv : 0;
        }
        lines.push_back({start, end, w - trailing});
    };
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& it = items[i];
        if (it.isBreak) {
            endLine(i);
            start = i + 1;
            x = 0;
            lastSpace = SIZE_MAX;
            continue;
        }
        if (wrap && width > 0 && !it.isSpace && x + it.adv > width + 0.01f && i > start) {
            if (lastSpace != SIZE_MAX && lastSpace >= start) {
                endLine(lastSpace);
                start = lastSpace + 1;
                x = 0;
                for (size_t k = start; k < i; ++k) x += items[k].adv;
            } else {
                endLine(i);
                start = i;
                x = 0;
            }
            lastSpace = SIZE_MAX;
        }
        if (it.isSpace) lastSpace = i;
        x += it.adv;
    }
    endLine(items.size());
}

struct LineMetrics {
    float ascent, descent, height;
};

LineMetrics MeasureLine(const std::vector<Item>& items, const Line& l, uint32_t baseFont) {
    LineMetrics m{0, 0, 0};
    bool any = false;
    for (size_t k = l.begin; k < l.end; ++k) {
        const FontMetrics& fm = Fonts::Metrics(items[k].font);
        m.ascent = std::max(m.ascent, fm.ascent);
        m.descent = std::min(m.descent, fm.descent);
        m.height = std::max(m.height, fm.lineHeight);
        any = true;
    }
    if (!any) {
        uint32_t font = l.begin < items.size() ? items[l.begin].font : baseFont;
        const FontMetrics& fm = Fonts::Metrics(font);
        m = {fm.ascent, fm.descent, fm.lineHeight};
    }
    return m;
}

}  // namespace

TextLayout LayoutRichText(const std::vector<RichSpan>& spans, const RichTextStyle& st, float width,
                          float height) {
    TextLayout out;
    std::vector<Item> items;
    items.reserve(64);
    Flatten(spans, st, items);
    std::vector<Line> lines;
    BreakLines(items, st.wrap, width, lines);
    uint32_t baseFont = Fonts::Key(st.fontStyle, st.fontSize);

    std::vector<LineMetrics> metrics;
    metrics.reserve(lines.size());
    float total = 0;
    for (const Line& l : lines) {
        metrics.push_back(MeasureLine(items, l, baseFont));
        total += metrics.back().height;
        out.width = std::max(out.width, l.width);
    }
    if (!lines.empty()) total += st.lineSpacing * static_cast<float>(lines.size() - 1);
    out.height = total;
    out.lines = static_cast<int>(lines.size());

    int col = static_cast<int>(st.align) % 3, row = static_cast<int>(st.align) / 3;
    float top = row == 0 ? height : row == 1 ? (height + total) * 0.5f : total;
    for (size_t li = 0; li < lines.size(); ++li) {
        const Line& l = lines[li];
        const LineMetrics& m = metrics[li];
        float gap = m.height - (m.ascent - m.descent);
        float baseline = top - gap * 0.5f - m.ascent;
        float x = col == 0 ? 0 : col == 1 ? (width - l.width) * 0.5f : width - l.width;
        // Decoration bars run over consecutive items with the same flag and colour.
        for (size_t k = l.begin; k < l.end; ++k) {
            const Item& it = items[k];
            if (it.isBreak) continue;
            if (it.sprite) {
                out.sprites.push_back(
                    {it.sprite, Rect(x + it.px * 0.05f, baseline - it.px * 0.2f, it.px, it.px),
                     it.color});
            } else if (!it.isSpace) {
                out.glyphs.push_back({it.font, it.cp, {x, baseline}, it.color});
            }
            float thick = std::max(1.0f, std::round(it.px * 0.07f));
            if (it.style & kFontUnderline)
                out.bars.push_back(
                    {Rect(x, baseline - it.px * 0.12f - thick, it.adv, thick), it.color});
            if (it.style & kFontStrike)
                out.bars.push_back({Rect(x, baseline + it.px * 0.28f, it.adv, thick), it.color});
            x += it.adv;
        }
        top -= m.height + st.lineSpacing;
    }
    return out;
}

Vec2 MeasureRichText(const std::vector<RichSpan>& spans, const RichTextStyle& st, float wrapWidth) {
    RichTextStyle s = st;
    s.wrap = wrapWidth > 0;
    std::vector<Item> items;
    Flatten(spans, s, items);
    std::vector<Line> lines;
    BreakLines(items, s.wrap, wrapWidth, lines);
    uint32_t baseFont = Fonts::Key(st.fontStyle, st.fontSize);
    Vec2 size;
    for (const Line& l : lines) {
        size.x = std::max(size.x, l.width);
        size.y += MeasureLine(items, l, baseFont).height;
    }
    if (!lines.empty()) size.y += st.lineSpacing * static_cast<float>(lines.size() - 1);
    return size;
}

// --- gradients -----------------------------------------------------------------------------

namespace {
std::map<std::string, TextGradient, std::less<>>& Gradients() {
    static std::map<std::string, TextGradient, std::less<>> g;
    return g;
}
}  // namespace

namespace {
uint64_t g_gradientVersion = 1;
}

void RegisterTextGradient(std::string name, TextGradient gradient) {
    Gradients()[std::move(name)] = gradient;
    ++g_gradientVersion;
}

uint64_t TextGradientVersion() { return g_gradientVersion; }

bool FindTextGradient(std::string_view name, TextGradient& out) {
    auto it = Gradients().find(name);
    if (it == Gradients().end()) return false;
    out = it->second;
    return true;
}

// --- drawing -------------------------------------------------------------------------------

namespace {
Color Mul(Color a, Color b, float alpha) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a * alpha};
}
}  // namespace

void BuildTextQuads(const TextLayout& layout, const TextGradient* gradient, float alpha,
                    std::vector<TextQuad>& out) {
    out.clear();
    static constexpr Vec2 kUv[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
    for (const BarQuad& b : layout.bars) {
        TextQuad q{{},
                   {{b.rect.xMin(), b.rect.yMin()},
                    {b.rect.xMin(), b.rect.yMax()},
                    {b.rect.xMax(), b.rect.yMax()},
                    {b.rect.xMax(), b.rect.yMin()}},
                   {kUv[0], kUv[1], kUv[2], kUv[3]},
                   {}};
        uint32_t c = PackColor(Mul(b.color, Color::White(), alpha));
        q.rgba[0] = q.rgba[1] = q.rgba[2] = q.rgba[3] = c;
        out.push_back(q);
    }
    constexpr float kInv = 1.0f / static_cast<float>(Fonts::kAtlasSize);
    for (const GlyphQuad& g : layout.glyphs) {
        const Fonts::GlyphSlot& slot = Fonts::Slot(g.font, g.codepoint);
        if (slot.w == 0) continue;
        float top = g.origin.y + Fonts::Metrics(g.font).ascent;
        float x0 = g.origin.x, x1 = x0 + static_cast<float>(slot.w);
        float y1 = top, y0 = top - static_cast<float>(slot.h);
        float u0 = static_cast<float>(slot.x) * kInv;
        float u1 = static_cast<float>(slot.x + slot.w) * kInv;
        float v0 = static_cast<float>(slot.y) * kInv;
        float v1 = static_cast<float>(slot.y + slot.h) * kInv;
        TextQuad q{TextureKey::Glyph(slot.page, 0),
                   {{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}},
                   {{u0, v1}, {u0, v0}, {u1, v0}, {u1, v1}},
                   {}};
        if (gradient) {
            q.rgba[0] = PackColor(Mul(g.color, gradient->bottomLeft, alpha));
            q.rgba[1] = PackColor(Mul(g.color, gradient->topLeft, alpha));
            q.rgba[2] = PackColor(Mul(g.color, gradient->topRight, alpha));
            q.rgba[3] = PackColor(Mul(g.color, gradient->bottomRight, alpha));
        } else {
            uint32_t c = PackColor(Mul(g.color, Color::White(), alpha));
            q.rgba[0] = q.rgba[1] = q.rgba[2] = q.rgba[3] = c;
        }
        out.push_back(q);
    }
}

void AddTextQuads(DrawList& list, const std::vector<TextQuad>& quads, const TextLayout& layout,
                  const Affine2& m, float alpha) {
    for (const TextQuad& q : quads) {
        const Vec2 p[4] = {m.Apply(q.p[0]), m.Apply(q.p[1]), m.Apply(q.p[2]), m.Apply(q.p[3])};
        list.AddQuad(q.texture, p, q.uv, q.rgba);
    }
    for (const SpriteQuad& s : layout.sprites) {
        const Rect& r = s.rect;
        const Vec2 p[4] = {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}),
                           m.Apply({r.xMax(), r.yMax()}), m.Apply({r.xMax(), r.yMin()})};
        Sprites::Draw(list, s.sprite, p, Mul(s.color, Color::White(), alpha));
    }
}

void AddTextLayout(DrawList& list, const TextLayout& layout, const Affine2& m,
                   const TextGradient* gradient, float alpha) {
    static std::vector<TextQuad> scratch;
    BuildTextQuads(layout, gradient, alpha, scratch);
    AddTextQuads(list, scratch, layout, m, alpha);
}

}  // namespace dusk::engine
