#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/fx/Material.h"
#include "engine/render/AtlasPages.h"

namespace dusk::engine {
namespace {

const char* const kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                   "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

struct Face {
    TTF_Font* font = nullptr;
    FontMetrics metrics;
    std::array<float, 128> ascii{};  // advances of the ASCII range, -1 until measured
    std::unordered_map<uint32_t, float> advances;
    std::unordered_map<uint32_t, Fonts::GlyphSlot> slots;
    std::array<Fonts::GlyphSlot, 128> asciiSlots{};
    std::array<bool, 128> asciiMade{};
};

// Glyph images packed in rows on shared pages.
struct Atlas {
    AtlasPages pages;
    int penX = 0, penY = 0, rowH = 0;
    Fonts::GlyphSlot Add(const Raster& g) {
        const int size = Fonts::kAtlasSize;
        if (g.empty()) return {};
        int w = std::min(g.width, size), h = std::min(g.height, size);
        if (pages.size() == 0 || penX + w > size) {
            penX = 0;
            penY += rowH + 1;
            rowH = 0;
        }
        if (pages.size() == 0 || penY + h > size) {
            pages.Add(size, size);
            penX = penY = rowH = 0;
        }
        auto index = static_cast<uint32_t>(pages.size() - 1);
        Raster& page = pages.Edit(index);
        for (int y = 0; y < h; ++y)
            std::copy(g.pixels.begin() + y * g.width, g.pixels.begin() + y * g.width + w,
                      page.pixels.begin() + (penY + y) * size + penX);
        Fonts::GlyphSlot slot{index, penX, penY, w, h};
        penX += w + 1;
        rowH = std::max(rowH, h);
        pages.Touch(index);
        return slot;
    }
};

struct FontState {
    std::string folder = "/usr/share/fonts/truetype/dejavu";
    bool initTried = false, ttfReady = false, warned = false;
    std::unordered_map<uint32_t, std::unique_ptr<Face>> faces;
    Atlas atlas;
    uint32_t lastKey = UINT32_MAX;  // text asks for the same face many times in a row
    Face* last = nullptr;
    ~FontState() {
        // Process exit: the library may already be torn down, so fonts are left to the OS.
        for (auto& [k, f] : faces) f->font = nullptr;
    }
    void Drop() {
        for (auto& [k, f] : faces)
            if (f->font) TTF_CloseFont(f->font);
        faces.clear();
        atlas = Atlas{};
        last = nullptr;
        lastKey = UINT32_MAX;
    }
};

FontState& S() {
    static FontState s;
    return s;
}

Face& FaceFor(uint32_t key) {
    auto& s = S();
    if (key == s.lastKey && s.last) return *s.last;
    auto it = s.faces.find(key);
    if (it != s.faces.end()) {
        s.lastKey = key;
        s.last = it->second.get();
        return *it->second;
    }
    auto face = std::make_unique<Face>();
    face->ascii.fill(-1);
    int px = Fonts::PixelSize(key);
    if (!s.initTried) {
        s.initTried = true;
        s.ttfReady = TTF_WasInit() || TTF_Init() == 0;
    }
    if (s.ttfReady) {
        auto path = std::filesystem::path(s.folder) / kFaceFiles[(key >> 16) & 3];
        face->font = TTF_OpenFont(path.c_str(), px);
    }
    if (face->font) {
        face->metrics = {static_cast<float>(TTF_FontAscent(face->font)),
                         static_cast<float>(TTF_FontDescent(face->font)),
                         static_cast<float>(TTF_FontLineSkip(face->font))};
    } else {
        if (!s.warned) {
            s.warned = true;
            Log::Warning("fonts: cannot open the UI font in {}; text is measured but not drawn",
                         s.folder);
        }
        float p = static_cast<float>(px);
        face->metrics = {std::round(p * 0.93f), -std::round(p * 0.24f), std::round(p * 1.17f)};
    }
    Face& ref = *face;
    s.faces.emplace(key, std::move(face));
    return ref;
}

}  // namespace

uint32_t Fonts::Key(uint8_t style, float pixelSize) {
    int px = std::clamp(static_cast<int>(std::lround(pixelSize)), 1, 512);
    return static_cast<uint32_t>((style & 3) << 16) | static_cast<uint32_t>(px);
}

const FontMetrics& Fonts::Metrics(uint32_t key) { return FaceFor(key).metrics; }

float Fonts::Advance(uint32_t key, uint32_t cp) {
    Face& f = FaceFor(key);
    if (cp < 128 && f.ascii[cp] >= 0) return f.ascii[cp];
    if (cp >= 128) {
        auto it = f.advances.find(cp);
        if (it != f.advances.end()) return it->second;
    }
    float adv = 0;
    int minx, maxx, miny, maxy, a;
    if (f.font && TTF_GlyphMetrics32(f.font, cp, &minx, &maxx, &miny, &maxy, &a) == 0)
        adv = static_cast<float>(a);
    else if (!f.font)
        adv = std::round(static_cast<float>(PixelSize(key)) * (cp == ' ' ? 0.32f : 0.6f));
    if (cp < 128)
        f.ascii[cp] = adv;
    else
        f.advances[cp] = adv;
    return adv;
}

namespace {
Raster RenderGlyph(TTF_Font* font, uint32_t cp) {
    Raster r;
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* s = TTF_RenderGlyph32_Blended(font, cp, white);
    if (!s) return r;
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    if (!c) return r;
    r.width = c->w;
    r.height = c->h;
    r.pixels.resize(static_cast<size_t>(c->w * c->h));
    for (int y = 0; y < c->h; ++y) {
        auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(c->pixels) +
                                                      y * c->pitch);
        std::copy(row, row + c->w, r.pixels.begin() + y * c->w);
    }
    SDL_FreeSurface(c);
    return r;
}
}  // namespace

const Fonts::GlyphSlot& Fonts::Slot(uint32_t key, uint32_t cp) {
    Face& f = FaceFor(key);
    if (cp < 128 && f.asciiMade[cp]) return f.asciiSlots[cp];
    if (cp >= 128) {
        auto it = f.slots.find(cp);
        if (it != f.slots.end()) return it->second;
    }
    GlyphSlot slot;
    if (f.font && cp != ' ') slot = S().atlas.Add(RenderGlyph(f.font, cp));
    if (cp < 128) {
        f.asciiMade[cp] = true;
        return f.asciiSlots[cp] = slot;
    }
    return f.slots.emplace(cp, slot).first->second;
}

const Raster& Fonts::AtlasPage(uint32_t page) { return S().atlas.pages.Page(page); }

uint64_t Fonts::AtlasVersion(uint32_t page) { return S().atlas.pages.Version(page); }

bool Fonts::Available() { return FaceFor(Key(kFontNormal, 16)).font != nullptr; }

Material* Fonts::FontMaterial() {
    // Never destroyed: labels may still ask while the process exits.
    static auto* material = new auto(ProcessValue<Material>::StartBy([](Material& m) {
        m.Clear();
        m.shader = "UI/Font";
        m.SetTexture(Material::kMainTex, TextureKey::Glyph(0));
    }));
    return Available() ? &**material : nullptr;
}

void Fonts::SetFontFolder(std::string folder) {
    auto& s = S();
    s.Drop();
    s.folder = std::move(folder);
    s.warned = false;
}

}  // namespace dusk::engine
