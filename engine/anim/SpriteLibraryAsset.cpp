#include "engine/anim/SpriteLibraryAsset.h"

#include <stdexcept>

#include "engine/fx/detail/Json.h"

namespace dusk::engine {

namespace {
const SpriteCategory* Find(const std::vector<SpriteCategory>& cs, std::string_view name) {
    for (const auto& c : cs)
        if (c.name == name) return &c;
    return nullptr;
}

std::string Text(const nlohmann::json& j, const char* key, const char* what) {
    if (!j.is_object() || !j.contains(key) || !j[key].is_string() ||
        j[key].get_ref<const std::string&>().empty())
        throw std::runtime_error(std::string(what) + " needs a \"" + key + "\"");
    return j[key].get<std::string>();
}
}  // namespace

const std::string* SpriteLibraryAsset::GetSprite(std::string_view category,
                                                 std::string_view label) const {
    const SpriteCategory* c = Find(categories, category);
    if (!c) return nullptr;
    for (const auto& l : c->labels)
        if (l.name == label) return &l.sprite;
    return nullptr;
}

std::vector<std::string> SpriteLibraryAsset::CategoryNames() const {
    std::vector<std::string> out;
    for (const auto& c : categories) out.push_back(c.name);
    return out;
}

std::vector<std::string> SpriteLibraryAsset::LabelNames(std::string_view category) const {
    std::vector<std::string> out;
    if (const SpriteCategory* c = Find(categories, category))
        for (const auto& l : c->labels) out.push_back(l.name);
    return out;
}

void SpriteLibraryAsset::Bind(std::string_view text) {
    nlohmann::json j = fx_detail::ParseObject(text, "a sprite library");
    if (!j.contains("categories") || !j["categories"].is_array())
        throw std::runtime_error("expected an object with a \"categories\" array");
    std::vector<SpriteCategory> read;
    for (const auto& c : j["categories"]) {
        SpriteCategory sc{Text(c, "name", "a category"), {}};
        if (Find(read, sc.name)) throw std::runtime_error("category \"" + sc.name + "\" is twice");
        if (!c.contains("labels") || !c["labels"].is_array())
            throw std::runtime_error("category \"" + sc.name + "\" needs a \"labels\" array");
        for (const auto& l : c["labels"]) {
            SpriteLabel sl{Text(l, "name", "a label"), Text(l, "sprite", "a label")};
            for (const auto& other : sc.labels)
                if (other.name == sl.name)
                    throw std::runtime_error("label \"" + sl.name + "\" is twice in \"" + sc.name +
                                             "\"");
            sc.labels.push_back(std::move(sl));
        }
        read.push_back(std::move(sc));
    }
    categories = std::move(read);
}

}  // namespace dusk::engine
