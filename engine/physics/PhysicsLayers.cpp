#include "engine/physics/PhysicsLayers.h"

#include <array>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/Resources.h"
#include "engine/fx/detail/Json.h"

namespace dusk::engine {

namespace {

constexpr const char* kAssetPath = "physics/layers.json";

struct Table {
    std::array<std::string, PhysicsLayers::kCount> names;
    std::array<uint32_t, PhysicsLayers::kCount> collide;
    Table() {
        names[0] = "Default";
        collide.fill(PhysicsLayers::kAll);
    }
};

struct State {
    Table table;
    bool loaded = false;
    uint64_t version = 1;
};

// The version keeps counting across resets, so a table read before one never passes for the
// table read after it.
State& Raw() {
    static auto state = ProcessValue<State>::ResetBy([](State& s) {
        s.loaded = false;
        ++s.version;
    });
    return *state;
}

int LayerIndex(const Table& t, const nlohmann::json& ref) {
    if (!ref.is_string()) throw std::runtime_error("a layer in \"ignore\" must be a name");
    const auto& name = ref.get_ref<const std::string&>();
    for (int i = 0; i < PhysicsLayers::kCount; ++i)
        if (t.names[static_cast<size_t>(i)] == name) return i;
    if (name == "*") return -1;
    throw std::runtime_error("unknown layer \"" + name + "\" in \"ignore\"");
}

Table Parse(std::string_view text) {
    nlohmann::json j = fx_detail::ParseObject(text, "the layer table");
    if (!j.contains("layers") || !j["layers"].is_array())
        throw std::runtime_error("expected an object with a \"layers\" array");
    Table t;
    t.names[0].clear();
    for (const auto& entry : j["layers"]) {
        if (!entry.is_object() || !entry.contains("index") || !entry["index"].is_number_integer() ||
            !entry.contains("name") || !entry["name"].is_string())
            throw std::runtime_error("each layer needs an integer \"index\" and a \"name\"");
        int index = entry["index"].get<int>();
        auto name = entry["name"].get<std::string>();
        if (index < 0 || index >= PhysicsLayers::kCount)
            throw std::runtime_error("layer index " + std::to_string(index) + " is outside 0..31");
        if (name.empty() || name == "*")
            throw std::runtime_error("layer " + std::to_string(index) + " needs a real name");
        if (!t.names[static_cast<size_t>(index)].empty())
            throw std::runtime_error("layer index " + std::to_string(index) + " is named twice");
        for (const auto& other : t.names)
            if (other == name)
                throw std::runtime_error("layer name \"" + name + "\" is used twice");
        t.names[static_cast<size_t>(index)] = std::move(name);
    }
    if (j.contains("ignore")) {
        if (!j["ignore"].is_array()) throw std::runtime_error("\"ignore\" must be an array");
        for (const auto& pair : j["ignore"]) {
            if (!pair.is_array() || pair.size() != 2)
                throw std::runtime_error("each \"ignore\" entry is a pair of layer names");
            int a = LayerIndex(t, pair[0]), b = LayerIndex(t, pair[1]);
            // "*" stands for every layer.
            uint32_t maskA = a < 0 ? PhysicsLayers::kAll : 1u << a;
            uint32_t maskB = b < 0 ? PhysicsLayers::kAll : 1u << b;
            for (int i = 0; i < PhysicsLayers::kCount; ++i) {
                if (maskA & (1u << i)) t.collide[static_cast<size_t>(i)] &= ~maskB;
                if (maskB & (1u << i)) t.collide[static_cast<size_t>(i)] &= ~maskA;
            }
        }
    }
    return t;
}

void LoadAsset(State& s) {
    s.loaded = true;
    s.table = Table{};
    ++s.version;
    std::string text;
    try {
        text = Resources::ReadText(kAssetPath);
    } catch (const std::exception& e) {
        Log::Error("physics: {}; only layer 0 \"Default\" exists", e.what());
        return;
    }
    try {
        s.table = Parse(text);
    } catch (const std::exception& e) {
        Log::Error("physics: {} is broken ({}); only layer 0 \"Default\" exists", kAssetPath,
                   e.what());
    }
}

// The table, read from the asset on first use and again after every process reset.
State& S() {
    State& s = Raw();
    if (!s.loaded) LoadAsset(s);
    return s;
}

bool Valid(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

int PhysicsLayers::NameToLayer(std::string_view name) {
    const auto& names = S().table.names;
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (names[static_cast<size_t>(i)] == name) return i;
    return -1;
}

const std::string& PhysicsLayers::LayerToName(int layer) {
    static const std::string none;
    return Valid(layer) ? S().table.names[static_cast<size_t>(layer)] : none;
}

uint32_t PhysicsLayers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0)
            Log::Warning("physics: no layer named \"{}\"", n);
        else
            mask |= 1u << l;
    }
    return mask;
}

bool PhysicsLayers::Collide(int a, int b) {
    if (!Valid(a) || !Valid(b)) return false;
    return (S().table.collide[static_cast<size_t>(a)] >> b) & 1u;
}

uint32_t PhysicsLayers::CollisionMask(int layer) {
    return Valid(layer) ? S().table.collide[static_cast<size_t>(layer)] : 0u;
}

void PhysicsLayers::SetCollision(int a, int b, bool collide) {
    if (!Valid(a) || !Valid(b)) throw std::out_of_range("physics layer outside 0..31");
    auto& c = S().table.collide;
    if (collide) {
        c[static_cast<size_t>(a)] |= 1u << b;
        c[static_cast<size_t>(b)] |= 1u << a;
    } else {
        c[static_cast<size_t>(a)] &= ~(1u << b);
        c[static_cast<size_t>(b)] &= ~(1u << a);
    }
    ++S().version;
}

void PhysicsLayers::Load(std::string_view json) {
    Table t = Parse(json);
    State& s = S();
    s.table = std::move(t);
    ++s.version;
}

void PhysicsLayers::Reload() { LoadAsset(S()); }

uint64_t PhysicsLayers::version() { return S().version; }

}  // namespace dusk::engine
