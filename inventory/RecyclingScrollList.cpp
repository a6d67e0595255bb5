/*
 * Keeps the entries and lends them to the engine's list view, which asks for a row's entry by
 * index whenever it binds one. SetData stores the entries even when no view is found.
 */
#include "inventory/RecyclingScrollList.h"

#include "engine/SceneObject.h"
#include "engine/ui/RecyclingListView.h"
#include "inventory/ListRowView.h"

namespace dusk {

void RecyclingScrollList::OnCreate() { List(); }

engine::ui::RecyclingListView* RecyclingScrollList::List() {
    if (!list) list = GetComponent<engine::ui::RecyclingListView>();
    return list.get();
}

void RecyclingScrollList::SetData(std::vector<std::shared_ptr<ListEntry>> entries) {
    entries_ = std::move(entries);
    engine::ui::RecyclingListView* view = List();
    if (!view) return;
    // Reads entries_ at binding time, so this object must outlive the view's use of the callback;
    // an index out of range leaves the row unchanged.
    view->SetData(static_cast<int>(entries_.size()), [this](engine::SceneObject& row, int index) {
        if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return;
        if (auto* rowView = row.GetComponent<ListRowView>())
            rowView->SetData(entries_[static_cast<size_t>(index)]);
    });
}

void RecyclingScrollList::Refresh() {
    if (engine::ui::RecyclingListView* view = List()) view->RefreshVisible();
}

}  // namespace dusk
