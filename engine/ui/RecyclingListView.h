#pragma once
// A long vertical list that keeps only enough rows for the viewport (plus one either side),
// built from a prefab and reused as the list scrolls. The binder fills a row for an index.
// Put it on the object of a scroll view whose content it manages.
#include <functional>
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {

class ScrollView;

class RecyclingListView : public Behaviour {
  public:
    using RowBinder = std::function<void(SceneObject& row, int index)>;

    std::string rowPrefab;  // the prefab each row is built from
    float rowHeight = 100;
    float spacing = 0;

    // Replaces the data: `count` rows, filled by `bind`; the scroll position is kept (clamped).
    void SetData(int count, RowBinder bind);
    // Same binder, new count (the data behind it changed).
    void ReplaceData(int count);
    // Binds the visible rows again (their data changed in place).
    void RefreshVisible();
    int itemCount() const { return count_; }

    // Distance scrolled from the top, in points, to keep and restore a position.
    float scrollPosition() const;
    void SetScrollPosition(float fromTop);
    void ScrollToIndex(int index);

    // The pooled rows and the index each shows (-1: unused), for tests and views.
    const std::vector<Ref<SceneObject>>& rows() const { return rows_; }
    int IndexOf(const SceneObject& row) const;
    SceneObject* RowFor(int index) const;

    void OnLateTick() override;

  private:
    ScrollView* scroll() const;
    void Update(bool rebindAll);
    void MoveTo(float fromTop);
    RowBinder bind_;
    int count_ = 0;
    std::vector<Ref<SceneObject>> rows_;
    std::vector<int> indices_;
};

}  // namespace dusk::engine::ui
