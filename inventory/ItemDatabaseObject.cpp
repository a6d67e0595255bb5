#include "inventory/ItemDatabaseObject.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/NecromancerObject.h"
#include "inventory/SkinObject.h"
#include "platform/FormatError.h"

namespace dusk {

using Json = nlohmann::ordered_json;

namespace {

std::shared_ptr<ItemObject> MakeKind(std::string_view kind) {
    static const std::map<std::string, std::function<std::shared_ptr<ItemObject>()>, std::less<>>
        kinds = {
            {"Item", [] { return std::make_shared<ItemObject>(); }},
            {"Necromancer", [] { return std::make_shared<NecromancerObject>(); }},
            {"MinionCard", [] { return std::make_shared<MinionCardObject>(); }},
            {"MinionFragment", [] { return std::make_shared<MinionFragmentObject>(); }},
            {"Equipment", [] { return std::make_shared<EquipmentObject>(); }},
            {"Misc", [] { return std::make_shared<MiscObject>(); }},
            {"Chest", [] { return std::make_shared<ChestObject>(); }},
            {"Skin", [] { return std::make_shared<SkinObject>(); }},
        };
    auto it = kinds.find(kind);
    if (it == kinds.end())
        throw platform::FormatError("item database: unknown kind \"" + std::string(kind) + "\"");
    return it->second();
}

std::string KindOf(const Json& entry, const std::string& fallback) {
    auto it = entry.find("Kind");
    return it != entry.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Makes and binds one entry; its references are resolved later.
std::shared_ptr<ItemObject> MakeEntry(const Json& entry, const std::string& kind) {
    if (!entry.is_object()) throw platform::FormatError("item database: an entry is not an object");
    auto item = MakeKind(KindOf(entry, kind));
    item->BindEntry(entry);
    return item;
}

}  // namespace

ItemObject* ItemDatabaseObject::GetItem(int index) const {
    if (index >= 0 && static_cast<size_t>(index) < Items.size() && Items[index])
        return Items[index].get();
    return Fallback.get();
}

ItemObject* ItemDatabaseObject::Find(std::string_view name) const {
    for (const auto& item : Items)
        if (item && item->name == name) return item.get();
    return nullptr;
}

std::vector<ItemObject*> ItemDatabaseObject::NamedEntries(const Json& entry,
                                                          std::string_view key) const {
    std::vector<ItemObject*> out;
    auto it = entry.find(key);
    if (it == entry.end() || it->is_null()) return out;
    if (!it->is_array())
        throw platform::FormatError("item database: \"" + std::string(key) + "\" is not a list");
    for (const Json& name : *it) {
        ItemObject* item = name.is_string() ? Find(name.get<std::string>()) : nullptr;
        if (!item)
            throw platform::FormatError("item database: \"" + std::string(key) +
                                        "\" names no entry: " + name.dump());
        out.push_back(item);
    }
    return out;
}

void ItemDatabaseObject::OnAfterDeserialize() {
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]) Items[i]->Index = static_cast<int32_t>(i);
}

void ItemDatabaseObject::Bind(std::string_view json) {
    const Json j = Json::parse(json);
    if (!j.is_object()) throw platform::FormatError("item database: not a JSON object");
    const std::string kind = KindOf(j, "Item");

    std::vector<std::shared_ptr<ItemObject>> items;
    std::vector<const Json*> entries;
    if (auto it = j.find("Items"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) throw platform::FormatError("item database: \"Items\" is not a list");
        for (const Json& entry : *it) {
            items.push_back(entry.is_null() ? nullptr : MakeEntry(entry, kind));
            entries.push_back(&entry);
        }
    }
    std::shared_ptr<ItemObject> fallback;
    const Json* fallbackEntry = nullptr;
    if (auto it = j.find("Fallback"); it != j.end() && !it->is_null()) {
        if (it->is_string()) {
            for (const auto& item : items)
                if (item && item->name == it->get<std::string>()) fallback = item;
            if (!fallback)
                throw platform::FormatError("item database: no fallback entry named " +
                                            it->get<std::string>());
        } else {
            fallback = MakeEntry(*it, kind);
            fallbackEntry = &*it;
        }
    }

    Items = std::move(items);
    Fallback = std::move(fallback);
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i]) Items[i]->ResolveReferences(*entries[i], *this);
    if (fallbackEntry) Fallback->ResolveReferences(*fallbackEntry, *this);
    OnAfterDeserialize();
    for (const auto& item : Items)
        if (item) item->OnEnable();
    if (fallbackEntry) Fallback->OnEnable();
}

}  // namespace dusk
