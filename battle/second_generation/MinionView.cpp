/*
 * Draws a minion model onto the parts of a card. SetModel stores the model and calls UpdateData,
 * which gathers the parts into a Look and hands them to the static helpers ShowKind and
 * RarityColour. The helpers touch no member of the view, so other cards can use them with a Look
 * of their own. Parts that are absent are skipped.
 */
#include "battle/second_generation/MinionView.h"

#include <string>
#include <vector>

#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "inventory/IMinionViewModel.h"

namespace dusk::combat_v2 {

namespace {
// Accepts a null object, and calls SetActive only when the state really changes.
void Show(engine::SceneObject* o, bool shown) {
    if (o && o->activeSelf() != shown) o->SetActive(shown);
}
}  // namespace

void MinionView::ShowKind(const Look& look, GeneratorType type, RaceType race, int rank,
                          int level) {
    if (engine::ui::Image* t = look.types) {
        // Every child of the badge is hidden first, so a race icon among them does not stay from
        // an earlier model.
        for (engine::SceneObject* badge : t->object().children()) Show(badge, false);
        const bool typed = type != GeneratorType::None;
        Show(&t->object(), typed);
        if (typed) {
            switch (race) {
                case RaceType::Zombie:
                    Show(look.zombie, true);
                    break;
                case RaceType::Skeletal:
                    Show(look.skeletal, true);
                    break;
                case RaceType::Ethereal:
                    Show(look.ethereal, true);
                    break;
                case RaceType::Vampiric:
                    Show(look.vampiric, true);
                    break;
                default:
                    break;
            }
        }
    }
    if (engine::ui::Label* l = look.level)
        l->text = level > 0 ? std::to_string(level) : std::string();
    if (engine::SceneObject* ranks = look.ranks) {
        const std::vector<engine::SceneObject*> rows = ranks->children();
        // All rows and pips are cleared before the new rank is drawn, because a card can be given
        // another model of a lower rank.
        for (engine::SceneObject* row : rows) {
            Show(row, false);
            for (engine::SceneObject* pip : row->children()) Show(pip, false);
        }
        if (rank >= 1) {
            // Rank 5 gives row 0 with 5 pips and rank 7 gives row 1 with 2 pips. A rank below 1,
            // or one past the last row, leaves all rows hidden.
            const auto row = static_cast<size_t>((rank - 1) / 5);
            const auto pips = static_cast<size_t>((rank - 1) % 5 + 1);
            if (row < rows.size()) {
                Show(rows[row], true);
                const std::vector<engine::SceneObject*> shown = rows[row]->children();
                for (size_t i = 0; i < pips && i < shown.size(); ++i) Show(shown[i], true);
            }
        }
    }
}

std::optional<engine::Color> MinionView::RarityColour(const Look& look, ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Common:
            return engine::Color::White();
        case ItemRarity::Uncommon:
            return look.uncommon;
        case ItemRarity::Rare:
            return look.rare;
        case ItemRarity::Epic:
            return look.epic;
        case ItemRarity::Legendary:
            return look.legendary;
        default:
            return std::nullopt;
    }
}

MinionView::Look MinionView::Parts() const {
    // The values are matched to the fields of Look by position, so their order here must follow
    // its declaration.
    return {Types.get(), Zombie.get(), Skeletal.get(), Ethereal.get(), Vampiric.get(), Ranks.get(),
            Level.get(), Uncommon,     Rare,           Epic,           Legendary};
}

void MinionView::SetModel(const IMinionViewModel* model) {
    viewModel = model;
    UpdateData();
}

void MinionView::UpdateData() {
    const IMinionViewModel* m = viewModel;
    if (engine::ui::Image* p = Portrait.get()) p->SetSprite(m ? m->Portrait() : "");
    // Without a model only the portrait is cleared; badge, level, ranks and colours keep their
    // last state.
    if (!m) return;
    const Look look = Parts();
    ShowKind(look, m->Type(), m->Race(), m->Rank(), m->Level());
    // A rarity without a colour leaves the badge and the frame in the colour they had.
    if (const auto colour = RarityColour(look, m->Rarity())) {
        if (engine::ui::Image* t = Types.get()) t->color = *colour;
        if (engine::ui::Image* f = Frame.get()) f->color = *colour;
    }
}

}  // namespace dusk::combat_v2
