// The odds card tiles and cells: one chance computation, three pools and rate sources.
#include <map>

#include "engine/SceneObject.h"
#include "engine/ui/Label.h"
#include "inventory/ChestObject.h"
#include "inventory/ChestOddsMinionCardButton.h"
#include "inventory/ChestOddsMinionCardPooledView.h"
#include "inventory/ChestPopupView.h"
#include "inventory/GachaOddsMinionCardButton.h"
#include "inventory/GachaOddsMinionCardView.h"
#include "inventory/InventoryManager.h"
#include "inventory/SummonOddsMinionCardButton.h"
#include "inventory/SummonOddsMinionCardPooledView.h"

namespace dusk {

namespace {

// A label that is already assigned wins; without a child named "Chance" the reference stays empty
// and Write does nothing.
void FillChance(engine::Ref<engine::ui::Label>& chance, const engine::SceneObject& tile) {
    if (chance) return;
    if (engine::SceneObject* o = tile.Find("Chance")) chance = o->GetComponent<engine::ui::Label>();
}

// When an input is missing or no chance can be computed, the text is left as it was; it is not
// blanked here.
void Write(engine::ui::Label* label, const MinionCardFace& face, const BagSlot* slot,
           const BagObject* pool, const std::optional<CardOdds::RateOf>& rates) {
    if (!label || !slot || !pool || !rates) return;
    if (auto chance =
            CardOdds::Chance(*slot, face.Database.get(), face.EmptySlot.get(), *pool, *rates))
        label->text = CardOdds::Format(*chance);
}

void Clear(engine::ui::Label* label) {
    if (label) label->text.clear();
}

// The open chest's rates by rarity; none while no chest popup is open.
std::optional<CardOdds::RateOf> OpenChestRates() {
    const ChestObject* chest = ChestPopupView::ItemObject();
    if (!chest) return std::nullopt;
    std::map<ItemRarity, float> lookup;
    // If a rarity is listed twice the later rate wins: 0.7 followed by 0.5 gives 0.5.
    for (const RarityRate& r : chest->RarityRates) lookup[r.Rarity] = r.Rate;
    // The map is captured by value, since the returned function outlives this call. A rarity the
    // chest does not list has rate 0.
    return [lookup](ItemRarity r) {
        auto it = lookup.find(r);
        return it == lookup.end() ? 0.0f : it->second;
    };
}

}  // namespace

// --- tiles ---

BagObject* OddsMinionCardButton::Pool() const { return InventoryManager::OddsBag(); }

// The base redraws the card first, then the chance is added. Pool and Rates are virtual, so a
// subclass changes the source without touching this order.
void OddsMinionCardButton::UpdateData() {
    MinionCardButton::UpdateData();
    Write(Chance.get(), *this, Slot.get(), Pool(), Rates());
}

void OddsMinionCardButton::OnValidate() {
    MinionCardButton::OnValidate();
    FillChance(Chance, object());
}

void OddsMinionCardButton::OnEnable() {
    MinionCardButton::OnEnable();
    StartRoutine(Initialize());
}

void OddsMinionCardButton::OnDisable() { Clear(Chance.get()); }

// The frame's wait lets a slot or popup that is assigned later in the enabling frame be in place
// before the chance is computed.
engine::Routine<> OddsMinionCardButton::Initialize() {
    co_await engine::NextFrame();
    UpdateData();
}

// The sources do not follow the class names: the Gacha card takes SummonRates with the gacha bag,
// while the Summon card below takes FragmentRates.
BagObject* GachaOddsMinionCardButton::Pool() const { return InventoryManager::GachaOddsBag(); }
std::optional<CardOdds::RateOf> GachaOddsMinionCardButton::Rates() {
    return CardOdds::SummonRates();
}
std::optional<CardOdds::RateOf> SummonOddsMinionCardButton::Rates() {
    return CardOdds::FragmentRates();
}
std::optional<CardOdds::RateOf> ChestOddsMinionCardButton::Rates() { return OpenChestRates(); }

// --- list cells ---

BagObject* OddsMinionCardPooledView::Pool() const { return InventoryManager::OddsBag(); }

// The base must take the new entry before UpdateData asks for the slot, or the chance would be
// computed for the previous card.
void OddsMinionCardPooledView::SetData(std::shared_ptr<ListEntry> data) {
    MinionCardPooledView::SetData(std::move(data));
    UpdateData();
}

void OddsMinionCardPooledView::UpdateData() {
    // Held in a local so that the raw pointer given to Write stays valid during the call.
    auto slot = Slot();
    Write(Chance.get(), *this, slot.get(), Pool(), Rates());
}

void OddsMinionCardPooledView::OnValidate() {
    MinionCardPooledView::OnValidate();
    FillChance(Chance, object());
}

void OddsMinionCardPooledView::OnEnable() { StartRoutine(Initialize()); }

// Blanking on disable keeps an old chance from showing in the frame between the next enable and
// Initialize's write.
void OddsMinionCardPooledView::OnDisable() { Clear(Chance.get()); }

engine::Routine<> OddsMinionCardPooledView::Initialize() {
    co_await engine::NextFrame();
    UpdateData();
}

BagObject* GachaOddsMinionCardView::Pool() const { return InventoryManager::GachaOddsBag(); }
std::optional<CardOdds::RateOf> GachaOddsMinionCardView::Rates() { return CardOdds::SummonRates(); }
std::optional<CardOdds::RateOf> SummonOddsMinionCardPooledView::Rates() {
    return CardOdds::FragmentRates();
}
std::optional<CardOdds::RateOf> ChestOddsMinionCardPooledView::Rates() { return OpenChestRates(); }

}  // namespace dusk
