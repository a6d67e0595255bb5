/*
 * Creates one item view per quest of the service and keeps the rows sorted. OnEnable and OnStart
 * both start Populate, and _populating keeps the second start from filling the list twice. An
 * entry's Updated event leads to OnQuestUpdated, which moves existing rows instead of rebuilding
 * them.
 */
#include "liveops/QuestListView.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Prefabs.h"
#include "engine/SceneObject.h"
#include "liveops/QuestsListItemView.h"

namespace dusk::quest {

bool QuestListView::Populated() { return list.size() == Service().List().size(); }

std::vector<std::shared_ptr<IQuest>> QuestListView::OrderedSource() {
    std::vector<std::shared_ptr<IQuest>> out = Service().List();
    // Uncollected quests come first, then higher progress. Uncollected A at 0.2 and B at 0.9 with
    // a collected C give B, A, C. The stable sort keeps the service's order for ties.
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->Collected() != b->Collected()) return !a->Collected();
        return a->Progress() > b->Progress();
    });
    return out;
}

std::vector<engine::Ref<QuestsListItemView>> QuestListView::Ordered() {
    std::vector<engine::Ref<QuestsListItemView>> out;
    for (const auto& e : list)
        if (e) out.push_back(e);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        if (a->Collected() != b->Collected()) return !a->Collected();
        return a->Progress() > b->Progress();
    });
    return out;
}

void QuestListView::OnQuestUpdated() {
    // During a fill the list is shorter than the source, so updates are ignored until the last
    // entry is in.
    if (!Populated()) return;
    // Moving each row to the end in sorted order leaves the siblings in exactly that order.
    for (const auto& e : Ordered()) e->object().SetAsLastSibling();
}

engine::Routine<> QuestListView::Populate() {
    if (Populated() || _populating) {
        OnQuestUpdated();
        co_return;
    }
    _populating = true;
    if (engine::SceneObject* parent = container.get())
        for (engine::SceneObject* child : parent->children()) engine::Engine::Destroy(*child);
    list.clear();
    co_await engine::Seconds(kFillWait);
    for (const auto& quest : OrderedSource()) {
        engine::SceneObject& o = engine::Prefabs::Instantiate(itemTemplate, container.get());
        auto* entry = o.GetComponent<QuestsListItemView>();
        if (!entry) continue;
        entry->SetData(quest, type);
        list.emplace_back(entry);
        entry->Updated.Add(this, &QuestListView::OnQuestUpdated);
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
}

void QuestListView::OnEnable() { StartRoutine(Populate()); }
void QuestListView::OnStart() { StartRoutine(Populate()); }
// Only a disable ends a fill, so showing the list again fills it anew.
void QuestListView::OnDisable() { _populating = false; }

}  // namespace dusk::quest
