#include "engine/render/Sprites.h"

#include <fcntl.h>
#include <librsvg/rsvg.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "engine/detail/ReadFile.h"
#include "engine/fx/detail/Json.h"
#include "engine/render/AtlasPages.h"
#include "engine/render/Fonts.h"
#include "engine/render/RichText.h"

namespace dusk::engine {
namespace {

struct IconSet {
    bool loaded = false;
    // Each icon's body; one the skim kept aside is "\0" and its index in `raw` until drawn.
    std::unordered_map<std::string, std::string> bodies;
    std::vector<std::string> raw;  // the bodies kept aside, as JSON strings
    int width = 512, height = 512;
};

// Sprite rasters packed on shared pages (a back end keeps one texture per page), each placed
// as low as it fits along the page's skyline; every raster has its edge pixels repeated
// around it, so filtering at its border samples the sprite, as a texture of its own would.
struct SpriteAtlas {
    static constexpr int kPage = 1024;
    struct Segment {
        int x, y, width;  // the top of what is taken, from x over width
    };
    struct Shelf {
        uint32_t page;
        std::vector<Segment> skyline;
    };
    AtlasPages pages;
    std::vector<Shelf> shelves;  // the shared pages
    std::unordered_map<uint64_t, Sprites::AtlasSlot> slots;

    // The lowest place for a w x h block on the shelf (x, y), or false.
    static bool Find(const Shelf& shelf, int w, int h, int& bestX, int& bestY) {
        const auto& sky = shelf.skyline;
        bestY = kPage;
        for (size_t i = 0; i < sky.size(); ++i) {
            int x = sky[i].x, y = 0, covered = 0;
            if (x + w > kPage) break;
            for (size_t j = i; j < sky.size() && covered < w; ++j) {
                y = std::max(y, sky[j].y);
                covered = sky[j].x + sky[j].width - x;
            }
            if (y + h <= kPage && y < bestY) bestY = y, bestX = x;
        }
        return bestY < kPage;
    }

    static void Take(Shelf& shelf, int x, int y, int w, int h) {
        std::vector<Segment> next;
        for (const Segment& g : shelf.skyline) {
            int end = g.x + g.width;
            if (end <= x || g.x >= x + w) {
                next.push_back(g);
                continue;
            }
            if (g.x < x) next.push_back({g.x, g.y, x - g.x});
            if (next.empty() || next.back().x + next.back().width <= x)
                next.push_back({x, y + h, w});
            if (end > x + w) next.push_back({x + w, g.y, end - x - w});
        }
        // Neighbours at one height become one segment.
        shelf.skyline.clear();
        for (const Segment& g : next) {
            if (!shelf.skyline.empty() && shelf.skyline.back().y == g.y)
                shelf.skyline.back().width += g.width;
            else
                shelf.skyline.push_back(g);
        }
    }

    Sprites::AtlasSlot Add(const Raster& r) {
        int w = r.width + 2, h = r.height + 2;
        Sprites::AtlasSlot slot;
        if (w > kPage || h > kPage) {
            slot.page = pages.Add(std::max(w, h), std::max(w, h));
            slot.x = slot.y = 1;
        } else {
            Shelf* shelf = nullptr;
            int x = 0, y = 0;
            for (Shelf& candidate : shelves)
                if (Find(candidate, w, h, x, y)) {
                    shelf = &candidate;
                    break;
                }
            if (!shelf) {
                shelves.push_back({pages.Add(kPage, kPage), {{0, 0, kPage}}});
                shelf = &shelves.back();
                Find(*shelf, w, h, x, y);
            }
            Take(*shelf, x, y, w, h);
            slot.page = shelf->page;
            slot.x = x + 1;
            slot.y = y + 1;
        }
        slot.width = r.width;
        slot.height = r.height;
        Blit(slot, r);
        return slot;
    }

    // Writes r into its slot, edge pixels repeated around it.
    void Blit(const Sprites::AtlasSlot& slot, const Raster& r) {
        Raster& page = pages.Edit(slot.page);
        const auto pw = static_cast<size_t>(page.width), w = static_cast<size_t>(r.width);
        for (int py = -1; py <= r.height; ++py) {
            const uint32_t* src =
                r.pixels.data() + static_cast<size_t>(std::clamp(py, 0, r.height - 1)) * w;
            uint32_t* dst = page.pixels.data() + static_cast<size_t>(slot.y + py) * pw +
                            static_cast<size_t>(slot.x);
            dst[-1] = src[0];
            std::copy(src, src + w, dst);
            dst[w] = src[w - 1];
        }
        pages.Touch(slot.page);
    }

    // A page of the image's own size (plus its border), reusing `slot`'s page when it has one.
    void Place(Sprites::AtlasSlot& slot, bool placed, const Raster& r) {
        const int w = r.width + 2, h = r.height + 2;
        if (!placed) {
            slot.page = pages.Add(w, h);
        } else if (const Raster& page = pages.Page(slot.page);
                   page.width != w || page.height != h) {
            Raster& edit = pages.Edit(slot.page);
            edit.width = w;
            edit.height = h;
            edit.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
        }
        slot.x = slot.y = 1;
        slot.width = r.width;
        slot.height = r.height;
        Blit(slot, r);
    }

    void Clear() {
        pages.Clear();
        shelves.clear();
        slots.clear();
    }
};

struct SpriteState {
    std::string tableFile;  // empty: assets/sprites/sprites.json
    std::string iconFile;   // empty: the default
    bool tableLoaded = false;
    std::map<std::string, std::pair<std::string, Color>, std::less<>> table;
    std::vector<std::string> textSprites;
    IconSet icons;
    std::deque<SpriteInfo> infos{SpriteInfo{}};  // a deque: references stay valid as it grows
    std::unordered_map<std::string, SpriteId> ids;
    SpriteAtlas atlas;
    std::unordered_map<uint64_t, TextLayout> labels;  // placeholder labels by sprite and size
    uint64_t version = 1;
    struct Image {
        Raster pixels;
        Sprites::AtlasSlot slot;
        bool placed = false;  // on its page (a cleared atlas drops the pages)
    };
    std::vector<Image> images;
    std::vector<uint32_t> freeImages;
};

// Not reset with the process: the files stay chosen and the rasters cached, as they depend on
// nothing a test changes.
SpriteState& S() {
    static SpriteState s;
    return s;
}

void LoadTable() {
    auto& s = S();
    if (s.tableLoaded) return;
    s.tableLoaded = true;
    std::string path = s.tableFile.empty()
                           ? (Resources::Root() / "sprites" / "sprites.json").string()
                           : s.tableFile;
    // Empty when it cannot be read.
    std::string text = detail::ReadWholeFile(path).value_or(std::string());
    if (text.empty()) {
        Log::Warning("sprites: no sprite table at {}; every sprite is a placeholder", path);
        return;
    }
    try {
        nlohmann::json doc = fx_detail::ParseObject(text, "the sprite table");
        if (auto it = doc.find("sprites"); it != doc.end() && it->is_object()) {
            for (auto& [name, entry] : it->items()) {
                if (!entry.is_object()) continue;
                Color tint = Color::White();
                ParseHexColor(entry.value("color", std::string()), tint);
                s.table[name] = {entry.value("icon", std::string()), tint};
            }
        }
        if (auto it = doc.find("textSprites"); it != doc.end() && it->is_array())
            for (auto& v : *it) s.textSprites.push_back(v.is_string() ? v.get<std::string>() : "");
    } catch (const std::exception& e) {
        Log::Error("sprites: the sprite table {} is broken ({}); drawing placeholders", path,
                   e.what());
        s.table.clear();
        s.textSprites.clear();
    }
}

// The icon set is megabytes of icon bodies, nearly all unused. Before the JSON parser sees it,
// the icons not wanted are cut out by finding where JSON strings and values end, which costs a
// small part of parsing them. What the skim cannot follow stays whole for the parser, which
// reports it as it would the whole file.
namespace skim {

constexpr size_t kNone = std::string_view::npos;

size_t Space(std::string_view t, size_t i) {
    while (i < t.size() && (t[i] == ' ' || t[i] == '\t' || t[i] == '\n' || t[i] == '\r')) ++i;
    return i;
}

// One past the closing quote of the string that opens at t[i].
size_t StringEnd(std::string_view t, size_t i) {
    for (size_t from = i + 1; from < t.size();) {
        const auto* hit =
            static_cast<const char*>(std::memchr(t.data() + from, '"', t.size() - from));
        if (!hit) return kNone;
        const auto at = static_cast<size_t>(hit - t.data());
        size_t slashes = 0;  // stops at the opening quote at the latest
        while (t[at - 1 - slashes] == '\\') ++slashes;
        if (slashes % 2 == 0) return at + 1;
        from = at + 1;
    }
    return kNone;
}

// One past the value that starts at t[i], or kNone.
size_t ValueEnd(std::string_view t, size_t i) {
    if (i >= t.size()) return kNone;
    if (t[i] == '"') return StringEnd(t, i);
    if (t[i] != '{' && t[i] != '[') {
        const size_t start = i;
        while (i < t.size() && std::string_view(",}] \t\r\n").find(t[i]) == kNone) ++i;
        return i > start ? i : kNone;
    }
    int depth = 0;
    for (; i < t.size(); ++i) {
        const char c = t[i];
        if (c == '"') {
            i = StringEnd(t, i);
            if (i == kNone) return kNone;
            --i;
        } else if (c == '{' || c == '[') {
            ++depth;
        } else if ((c == '}' || c == ']') && --depth == 0) {
            return i + 1;
        }
    }
    return kNone;
}

// Calls f(key, keyEnd, value) for each member of the object at t[i] ('{'); f returns one past
// the value, or kNone. One past the object's '}', or kNone.
template <class F>
size_t Members(std::string_view t, size_t i, F&& f) {
    i = Space(t, i + 1);
    if (i < t.size() && t[i] == '}') return i + 1;
    while (i < t.size() && t[i] == '"') {
        const size_t keyEnd = StringEnd(t, i);
        if (keyEnd == kNone) return kNone;
        const size_t colon = Space(t, keyEnd);
        if (colon >= t.size() || t[colon] != ':') return kNone;
        const size_t valueEnd = f(i, keyEnd, Space(t, colon + 1));
        if (valueEnd == kNone) return kNone;
        i = Space(t, valueEnd);
        if (i < t.size() && t[i] == '}') return i + 1;
        if (i >= t.size() || t[i] != ',') return kNone;
        i = Space(t, i + 1);
    }
    return kNone;
}

// The icon at t[from, end) (its value at t[v]) with each string "body" kept aside in `raw` and
// named by "\0" and its index: a body is only read when its icon is drawn.
void KeepIcon(std::string_view t, size_t from, size_t v, size_t end, std::string& out,
              std::vector<std::string>& raw) {
    size_t copied = from;
    if (t[v] == '{')
        Members(t, v, [&](size_t k, size_t ke, size_t bv) {
            const size_t bend = ValueEnd(t, bv);
            if (bend != kNone && t[bv] == '"' && t.substr(k, ke - k) == "\"body\"") {
                out.append(t.substr(copied, bv - copied));
                out += "\"\\u0000" + std::to_string(raw.size()) + '"';
                raw.emplace_back(t.substr(bv, bend - bv));
                copied = bend;
            }
            return bend;
        });
    out.append(t.substr(copied, end - copied));
}

// The set without the icons that are not in `wanted`, in one pass, their bodies kept aside in
// `raw`; nullopt when it cannot be followed.
std::optional<std::string> Icons(std::string_view t, const std::unordered_set<std::string>& wanted,
                                 std::vector<std::string>& raw) {
    const size_t start = Space(t, 0);
    if (start >= t.size() || t[start] != '{') return std::nullopt;
    std::string out;
    size_t copied = 0;
    // Each "icons" object, as the parser sees it (the last of several counts).
    auto icons = [&](size_t begin) {
        out.append(t.substr(copied, begin + 1 - copied));
        bool first = true;
        const size_t stop = Members(t, begin, [&](size_t k, size_t ke, size_t v) {
            const size_t end = ValueEnd(t, v);
            const std::string_view name = t.substr(k + 1, ke - k - 2);
            // A name with escapes is left to the parser to read.
            if (end == kNone || (name.find('\\') == kNone && !wanted.count(std::string(name))))
                return end;
            if (!first) out += ',';
            first = false;
            KeepIcon(t, k, v, end, out, raw);
            return end;
        });
        out += '}';
        copied = stop;
        return stop;
    };
    const size_t end = Members(t, start, [&](size_t k, size_t ke, size_t v) {
        if (v < t.size() && t[v] == '{' && t.substr(k, ke - k) == "\"icons\"") return icons(v);
        return ValueEnd(t, v);
    });
    if (end == kNone || Space(t, end) != t.size()) return std::nullopt;
    out.append(t.substr(copied));
    return out;
}

// A file's bytes, mapped read-only: the icon set is megabytes, read once and mostly skipped.
class MappedFile {
  public:
    explicit MappedFile(const std::string& path) {
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
            void* p =
                ::mmap(nullptr, static_cast<size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
            if (p != MAP_FAILED) {
                data_ = p;
                size_ = static_cast<size_t>(st.st_size);
            }
        }
        ::close(fd);
    }
    ~MappedFile() {
        if (data_) ::munmap(data_, size_);
    }
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;
    std::string_view text() const { return {static_cast<const char*>(data_), size_}; }

  private:
    void* data_ = nullptr;
    size_t size_ = 0;
};

}  // namespace skim

// Parses the icon set keeping only the icons in `wanted` (and every alias): the set holds
// thousands and the game shows a hundred or so. Bodies may be kept aside in `raw`.
nlohmann::json ParseIcons(std::string_view whole, const std::unordered_set<std::string>& wanted,
                          std::vector<std::string>& raw) {
    raw.clear();
    const std::optional<std::string> skimmed = skim::Icons(whole, wanted, raw);
    if (!skimmed) raw.clear();
    const std::string_view text = skimmed ? std::string_view(*skimmed) : whole;
    std::string section;
    auto keep = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        if (event != nlohmann::json::parse_event_t::key) return true;
        if (depth == 1) section = parsed.get<std::string>();
        if (depth == 2 && section == "icons") return wanted.count(parsed.get<std::string>()) > 0;
        return true;
    };
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(text.begin(), text.end(), keep);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error(std::string("not JSON: ") + e.what());
    }
    if (!doc.is_object()) throw std::runtime_error("the icon set is a JSON object");
    return doc;
}

void LoadIcons() {
    auto& s = S();
    if (s.icons.loaded) return;
    s.icons.loaded = true;
    LoadTable();
    std::string path = s.iconFile.empty() ? Sprites::DefaultIconFile() : s.iconFile;
    const skim::MappedFile file(path);
    std::string_view text = file.text();
    if (text.empty()) {
        Log::Warning("sprites: icon set not found at {} (run scripts/deps); drawing placeholders",
                     path);
        return;
    }
    std::unordered_set<std::string> wanted;
    for (auto& [name, entry] : s.table)
        if (!entry.first.empty()) wanted.insert(entry.first);
    try {
        nlohmann::json doc = ParseIcons(text, wanted, s.icons.raw);
        // An alias the table names needs its parent, which the first read may have left out.
        std::unordered_set<std::string> parents;
        if (auto it = doc.find("aliases"); it != doc.end() && it->is_object())
            for (auto& [name, alias] : it->items())
                if (wanted.count(name) && alias.is_object() && alias.contains("parent") &&
                    alias["parent"].is_string())
                    parents.insert(alias["parent"].get<std::string>());
        std::erase_if(parents, [&](const std::string& p) { return wanted.count(p) > 0; });
        if (!parents.empty()) {
            wanted.insert(parents.begin(), parents.end());
            doc = ParseIcons(text, wanted, s.icons.raw);
        }
        s.icons.width = doc.value("width", 512);
        s.icons.height = doc.value("height", 512);
        if (auto it = doc.find("icons"); it != doc.end() && it->is_object())
            for (auto& [name, icon] : it->items())
                if (icon.is_object() && icon.contains("body") && icon["body"].is_string())
                    s.icons.bodies[name] = icon["body"].get<std::string>();
        if (auto it = doc.find("aliases"); it != doc.end() && it->is_object())
            for (auto& [name, alias] : it->items()) {
                if (!wanted.count(name) || !alias.is_object() || !alias.contains("parent") ||
                    !alias["parent"].is_string())
                    continue;
                auto body = s.icons.bodies.find(alias["parent"].get<std::string>());
                if (body != s.icons.bodies.end()) s.icons.bodies[name] = body->second;
            }
    } catch (const std::exception& e) {
        Log::Error("sprites: the icon set {} is broken ({}); drawing placeholders", path, e.what());
        s.icons.bodies.clear();
        s.icons.raw.clear();
    }
}

// The icon's body, read from the set's text the first time; null when that text is broken.
const std::string* IconBody(const std::string& icon, std::string& body) {
    auto& raw = S().icons.raw;
    if (body.empty() || body[0] != '\0') return &body;
    size_t index = 0;
    const auto [end, error] = std::from_chars(body.data() + 1, body.data() + body.size(), index);
    if (error != std::errc() || end != body.data() + body.size() || index >= raw.size())
        return &body;  // a body of the set's own that starts so
    try {
        body = nlohmann::json::parse(raw[index]).get<std::string>();
        return &body;
    } catch (const std::exception& e) {
        Log::Warning("sprites: icon '{}' of the icon set is broken ({})", icon, e.what());
        return nullptr;
    }
}

uint32_t Fnv(std::string_view s) {
    uint32_t h = 2166136261u;
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

Color Hsv(float h, float sat, float v) {
    float c = v * sat, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, 1};
}

// "RedBox" -> "RB", "circle" -> "CI", "item_12" -> "I12".
std::string ShortLabel(std::string_view name) {
    std::string caps, digits;
    for (size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        if (std::isupper(static_cast<unsigned char>(c)))
            caps += c;
        else if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
        else if ((c == '_' || c == ' ' || c == '-') && i + 1 < name.size() &&
                 std::isalpha(static_cast<unsigned char>(name[i + 1])))
            caps += static_cast<char>(std::toupper(static_cast<unsigned char>(name[i + 1]))), ++i;
    }
    if (caps.size() < 2) {
        caps.clear();
        for (char c : name) {
            if (std::isalpha(static_cast<unsigned char>(c)))
                caps += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            if (caps.size() == 2) break;
        }
    }
    std::string out = caps.substr(0, digits.empty() ? 3 : 1) + digits.substr(0, 2);
    return out.empty() ? "?" : out;
}

SpriteInfo MakeInfo(std::string_view name) {
    auto& s = S();
    LoadTable();
    SpriteInfo info;
    info.name = std::string(name);
    auto it = s.table.find(name);
    if (it != s.table.end() && !it->second.first.empty()) {
        info.icon = it->second.first;
        info.tint = it->second.second;
        info.placeholder = false;
        return info;
    }
    uint32_t h = Fnv(name);
    info.tint = Hsv(static_cast<float>(h % 360), 0.55f, 0.85f);
    info.label = ShortLabel(name);
    return info;
}

// The placeholder shapes: a rounded square, a circle or a rounded diamond, by the name's hash.
float PlaceholderCoverage(int shape, float x, float y) {
    float ax = std::fabs(x), ay = std::fabs(y);  // x, y in [-1, 1]
    float d;
    if (shape == 0) {
        float r = 0.35f, qx = ax - (1 - r), qy = ay - (1 - r);
        float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        d = std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    } else if (shape == 1) {
        d = std::sqrt(x * x + y * y) - 1;
    } else {
        d = (ax + ay - 0.98f) * 0.7071f;
    }
    return Clamp01(0.5f - d * 24);
}

Raster RasterPlaceholder(const SpriteInfo& info, int px) {
    Raster r;
    r.width = r.height = px;
    r.pixels.resize(static_cast<size_t>(px * px));
    int shape = static_cast<int>(Fnv(info.name) / 360 % 3);
    uint32_t fill = PackColor(info.tint), edge = PackColor(Lerp(info.tint, Color::White(), 0.45f));
    for (int y = 0; y < px; ++y)
        for (int x = 0; x < px; ++x) {
            float fx = (static_cast<float>(x) + 0.5f) / static_cast<float>(px) * 2 - 1;
            float fy = (static_cast<float>(y) + 0.5f) / static_cast<float>(px) * 2 - 1;
            float outer = PlaceholderCoverage(shape, fx * 1.02f, fy * 1.02f);
            float inner = PlaceholderCoverage(shape, fx * 1.14f, fy * 1.14f);
            uint32_t rgb = (inner > 0.5f ? fill : edge) >> 8;
            auto a = static_cast<uint32_t>(outer * 255.0f + 0.5f);
            // 0xRRGGBBAA -> 0xAARRGGBB
            r.pixels[static_cast<size_t>(y * px + x)] = a << 24 | rgb;
        }
    return r;
}

Raster RasterIcon(const std::string& body, int px) {
    auto& icons = S().icons;
    Raster r;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 " +
                      std::to_string(icons.width) + " " + std::to_string(icons.height) +
                      "\" color=\"#ffffff\">" + body + "</svg>";
    GError* err = nullptr;
    RsvgHandle* h =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &err);
    if (!h) {
        if (err) g_error_free(err);
        return r;
    }
    cairo_surface_t* surf = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, px, px);
    cairo_t* cr = cairo_create(surf);
    RsvgRectangle vp{0, 0, static_cast<double>(px), static_cast<double>(px)};
    bool ok = rsvg_handle_render_document(h, cr, &vp, &err);
    if (err) g_error_free(err);
    cairo_surface_flush(surf);
    if (ok) {
        r.width = r.height = px;
        r.pixels.resize(static_cast<size_t>(px * px));
        const auto* data = cairo_image_surface_get_data(surf);
        int stride = cairo_image_surface_get_stride(surf);
        for (int y = 0; y < px; ++y) {
            const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
            for (int x = 0; x < px; ++x) {
                uint32_t p = row[x], a = p >> 24;
                auto un = [&](uint32_t c) { return a ? std::min<uint32_t>(255, c * 255 / a) : 0; };
                r.pixels[static_cast<size_t>(y * px + x)] =
                    a << 24 | un(p >> 16 & 0xFF) << 16 | un(p >> 8 & 0xFF) << 8 | un(p & 0xFF);
            }
        }
    }
    cairo_destroy(cr);
    cairo_surface_destroy(surf);
    g_object_unref(h);
    return r;
}

}  // namespace

SpriteId Sprites::Id(std::string_view name) {
    if (name.empty()) return 0;
    auto& s = S();
    auto it = s.ids.find(std::string(name));
    if (it != s.ids.end()) return it->second;
    auto id = static_cast<SpriteId>(s.infos.size());
    s.infos.push_back(MakeInfo(name));
    s.ids.emplace(std::string(name), id);
    return id;
}

const SpriteInfo& Sprites::Info(SpriteId id) {
    auto& s = S();
    return id < s.infos.size() ? s.infos[id] : s.infos[0];
}

bool Sprites::HasIcon(std::string_view name) {
    const SpriteInfo& info = Info(Id(name));
    if (info.placeholder) return false;
    LoadIcons();
    return S().icons.bodies.count(info.icon) > 0;
}

SpriteId Sprites::ByIndex(int index) {
    LoadTable();
    auto& list = S().textSprites;
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return 0;
    return Id(list[static_cast<size_t>(index)]);
}

uint32_t Sprites::Bucket(float px) {
    uint32_t b = 16;
    while (b < 512 && static_cast<float>(b) < px * 0.9f) b *= 2;
    return b;
}

namespace {
// A sprite's raster at `px`: the icon, or its placeholder (for good when the icon fails).
Raster Render(SpriteId id, uint32_t px) {
    auto& s = S();
    const SpriteInfo& info = Sprites::Info(id);
    Raster r;
    if (!info.placeholder) {
        LoadIcons();
        auto body = s.icons.bodies.find(info.icon);
        if (body != s.icons.bodies.end()) {
            if (const std::string* text = IconBody(info.icon, body->second))
                r = RasterIcon(*text, static_cast<int>(px));
        } else if (!s.icons.bodies.empty()) {
            Log::Warning("sprites: icon '{}' of sprite '{}' is not in the icon set", info.icon,
                         info.name);
        }
        if (r.empty()) {
            // Drawn as a placeholder from now on.
            SpriteInfo& mut = s.infos[id];
            ++s.version;
            uint32_t h = Fnv(mut.name);
            mut.placeholder = true;
            mut.tint = Hsv(static_cast<float>(h % 360), 0.55f, 0.85f);
            mut.label = ShortLabel(mut.name);
        }
    }
    if (r.empty()) r = RasterPlaceholder(Sprites::Info(id), static_cast<int>(px));
    return r;
}
}  // namespace

namespace {
SpriteState::Image* ImageOf(SpriteId id) {
    auto& images = S().images;
    const uint32_t i = id & ~Sprites::kImageBit;
    return Sprites::IsImage(id) && i < images.size() ? &images[i] : nullptr;
}
}  // namespace

SpriteId Sprites::NewImage() {
    auto& s = S();
    uint32_t i;
    if (!s.freeImages.empty()) {
        i = s.freeImages.back();
        s.freeImages.pop_back();
    } else {
        i = static_cast<uint32_t>(s.images.size());
        s.images.emplace_back();
    }
    return kImageBit | i;
}

void Sprites::SetImage(SpriteId id, Raster image) {
    SpriteState::Image* img = ImageOf(id);
    if (!img) return;
    img->pixels = std::move(image);
    if (img->pixels.empty()) return;
    S().atlas.Place(img->slot, img->placed, img->pixels);
    img->placed = true;
}

void Sprites::ReleaseImage(SpriteId id) {
    SpriteState::Image* img = ImageOf(id);
    if (!img) return;
    // The page stays with the slot for the next image given this id.
    img->pixels = {};
    S().freeImages.push_back(id & ~kImageBit);
}

const Sprites::AtlasSlot& Sprites::Slot(SpriteId id, uint32_t px) {
    auto& s = S();
    if (IsImage(id)) {
        static const AtlasSlot none;
        SpriteState::Image* img = ImageOf(id);
        if (!img || img->pixels.empty()) return none;
        if (!img->placed) {
            s.atlas.Place(img->slot, false, img->pixels);
            img->placed = true;
        }
        return img->slot;
    }
    uint64_t key = static_cast<uint64_t>(id) << 32 | px;
    auto it = s.atlas.slots.find(key);
    if (it != s.atlas.slots.end()) return it->second;
    AtlasSlot slot = s.atlas.Add(Render(id, px));
    return s.atlas.slots.emplace(key, slot).first->second;
}

const Raster& Sprites::AtlasPage(uint32_t page) { return S().atlas.pages.Page(page); }

uint64_t Sprites::AtlasVersion(uint32_t page) { return S().atlas.pages.Version(page); }

Raster Sprites::RasterFor(SpriteId id, uint32_t px) {
    const AtlasSlot& slot = Slot(id, px);
    const Raster& page = AtlasPage(slot.page);
    Raster r;
    r.width = slot.width;
    r.height = slot.height;
    r.pixels.resize(static_cast<size_t>(r.width) * static_cast<size_t>(r.height));
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x)
            r.pixels[static_cast<size_t>(y * r.width + x)] = page.At(slot.x + x, slot.y + y);
    return r;
}

float Sprites::AlphaAt(SpriteId id, Vec2 uv) {
    if (id == 0) return 1;
    const AtlasSlot& slot = Slot(id, 64);
    if (slot.width <= 0 || slot.height <= 0) return 1;
    int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(slot.width)), 0, slot.width - 1);
    int y =
        std::clamp(static_cast<int>(uv.y * static_cast<float>(slot.height)), 0, slot.height - 1);
    return AtlasPage(slot.page).AlphaAt(slot.x + x, slot.y + y);
}

void Sprites::Draw(DrawList& list, SpriteId id, const Vec2 (&p)[4], Color color) {
    if (id == 0) {
        list.AddQuad({}, p, color);
        return;
    }
    Vec2 up = p[1] - p[0], right = p[3] - p[0];
    float px = std::max(up.Length(), right.Length());
    const SpriteInfo& info = Info(id);
    Color tint = color;
    if (!info.placeholder)
        tint = {color.r * info.tint.r, color.g * info.tint.g, color.b * info.tint.b,
                color.a * info.tint.a};
    list.AddQuad(TextureKey::Sprite(id, Bucket(px)), p, tint);
    if (info.placeholder && !info.label.empty() && px >= 12) {
        float w = right.Length(), h = up.Length();
        if (w <= 0 || h <= 0) return;
        RichTextStyle style;
        style.fontSize = std::max(
            6.0f, std::min(h * 0.38f, w * 0.9f / static_cast<float>(info.label.size()) * 1.5f));
        style.fontStyle = kFontBold;
        style.color = {1, 1, 1, color.a};
        style.align = TextAlign::Center;
        style.wrap = false;
        TextLayout layout = LayoutRichText(ParsePlainText(info.label), style, w, h);
        Vec2 ux = right / w, uy = up / h;
        Affine2 toScreen{ux.x, ux.y, uy.x, uy.y, p[0].x, p[0].y};
        AddTextLayout(list, layout, toScreen, nullptr, color.a);
    }
}

void Sprites::SetTableFile(std::string path) {
    auto& s = S();
    s.tableFile = std::move(path);
    s.tableLoaded = false;
    s.table.clear();
    s.textSprites.clear();
    s.infos.resize(1);
    s.ids.clear();
    s.atlas.Clear();
    for (auto& img : s.images) img.placed = false;
    s.labels.clear();
    ++s.version;
}

void Sprites::SetIconFile(std::string path) {
    auto& s = S();
    s.iconFile = std::move(path);
    s.icons = IconSet{};
    s.atlas.Clear();
    for (auto& img : s.images) img.placed = false;
    s.labels.clear();
    for (size_t i = 1; i < s.infos.size(); ++i) s.infos[i] = MakeInfo(s.infos[i].name);
    ++s.version;
}

uint64_t Sprites::Version() { return S().version; }

std::string Sprites::DefaultIconFile() {
    return std::string(DUSK_SOURCE_DIR) + "/.deps/node_modules/@iconify-json/game-icons/icons.json";
}

}  // namespace dusk::engine
