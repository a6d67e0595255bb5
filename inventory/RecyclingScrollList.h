#pragma once
// A long list of entries in a scroll view, shown through the pooled rows of the engine's
// recycling list on the same object; each bound row's ListRowView gets its entry.
#include <memory>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"
#include "inventory/ListEntry.h"

namespace dusk {

namespace engine::ui {
class RecyclingListView;
}

class RecyclingScrollList : public engine::Behaviour {
  public:
    engine::Ref<engine::ui::RecyclingListView> list;  // the one on this object when unset

    // Replaces the content and redraws; the scroll position is kept.
    void SetData(std::vector<std::shared_ptr<ListEntry>> entries);
    // Hands the visible rows their entries again.
    void Refresh();
    const std::vector<std::shared_ptr<ListEntry>>& Entries() const { return entries_; }

    void OnCreate() override;

  private:
    engine::ui::RecyclingListView* List();
    std::vector<std::shared_ptr<ListEntry>> entries_;
};

}  // namespace dusk
