#include "inventory/ItemObject.h"

#include "inventory/ChestObject.h"
#include "inventory/EquipmentObject.h"
#include "inventory/Item.h"
#include "inventory/MinionCardObject.h"
#include "inventory/MinionFragmentObject.h"
#include "inventory/MiscObject.h"
#include "inventory/NecromancerObject.h"
#include "inventory/SkinObject.h"
#include "platform/Json.h"
#include "platform/localization/Localization.h"

namespace dusk {

std::shared_ptr<Item> ItemObject::CreateItem(int rank, int level) const {
    return std::make_shared<Item>(this, rank, level);
}

std::string ItemObject::GetDisplayName() const {
    if (!localizationString.empty())
        if (auto text = platform::Localization::GetTranslation(localizationString)) return *text;
    if (!displayname.empty()) return displayname;
    return name;
}

template <class K>
void ItemObject::BindEntryAs(const nlohmann::ordered_json& entry, K& kind) {
    platform::json::ReadValue(entry, kind);
}
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, ItemObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, MinionCardObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, MinionFragmentObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, NecromancerObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, EquipmentObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, MiscObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, ChestObject&);
template void ItemObject::BindEntryAs(const nlohmann::ordered_json&, SkinObject&);

}  // namespace dusk
