#include "engine/render/Fonts.h"

#include <SDL_ttf.h>

#include <array>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/Reset.h"

namespace dusk::engine {
namespace {

const char* const kFaceFiles[4] = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf",
                                   "DejaVuSans-Oblique.ttf", "DejaVuSans-BoldOblique.ttf"};

struct Face {
    TTF_Font* font = nullptr;
    FontMetrics metrics;
    std::array<float, 128> ascii{};  // advances of the ASCII range, -1 until measured
    std::unordered_map<uint32_t, float> advances;
    std::unordered_map<uint32_t, Raster> glyphs;
};

struct FontState {
    std::string folder = "/usr/share/fonts/truetype/dejavu";
    bool initTried = false, ttfReady = false, warned = false;
    std::unordered_map<uint32_t, std::unique_ptr<Face>> faces;
    ~FontState() {
        // Process exit: the library may already be torn down, so fonts are left to the OS.
        for (auto& [k, f] : faces) f->font = nullptr;
    }
    void Drop() {
        for (auto& [k, f] : faces)
            if (f->font) TTF_CloseFont(f->font);
        faces.clear();
    }
};

FontState& S() {
    static FontState s;
    return s;
}

Face& FaceFor(uint32_t key) {
    auto& s = S();
    auto it = s.faces.find(key);
    if (it != s.faces.end()) return *it->second;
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

const FontMetrics& Fonts::Metrics(uint32_t key) {
    return FaceFor(key).metrics;
}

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

const Raster& Fonts::Glyph(uint32_t key, uint32_t cp) {
    Face& f = FaceFor(key);
    auto it = f.glyphs.find(cp);
    if (it != f.glyphs.end()) return it->second;
    Raster r;
    if (f.font) {
        SDL_Color white{255, 255, 255, 255};
        if (SDL_Surface* s = TTF_RenderGlyph32_Blended(f.font, cp, white)) {
            SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(s);
            if (c) {
                r.width = c->w;
                r.height = c->h;
                r.pixels.resize(static_cast<size_t>(c->w * c->h));
                for (int y = 0; y < c->h; ++y) {
                    auto* row = reinterpret_cast<const uint32_t*>(
                        static_cast<const uint8_t*>(c->pixels) + y * c->pitch);
                    std::copy(row, row + c->w, r.pixels.begin() + y * c->w);
                }
                SDL_FreeSurface(c);
            }
        }
    }
    return f.glyphs.emplace(cp, std::move(r)).first->second;
}

bool Fonts::Available() {
    return FaceFor(Key(kFontNormal, 16)).font != nullptr;
}

void Fonts::SetFontFolder(std::string folder) {
    auto& s = S();
    s.Drop();
    s.folder = std::move(folder);
    s.warned = false;
}

}  // namespace dusk::engine
