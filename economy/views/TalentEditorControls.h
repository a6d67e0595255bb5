#pragma once
// The desktop branch editor's mouse and keys: drag a node to move it; N adds a node, C a child
// of the selected one and P a parent of it, at the pointer; Delete removes the selected node
// and its object; S renumbers the branch and writes its file.
#include <filesystem>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Ref.h"

namespace dusk::engine::ui {
class Label;
}

namespace dusk {

class NodeBranchEditorView;
class NodeViewMock;

class TalentEditorControls : public engine::Behaviour {
  public:
    engine::Ref<NodeBranchEditorView> editor;
    engine::Ref<engine::ui::Label> status;
    std::filesystem::path branchFile;  // the asset file S rewrites

    // The pointer in the node container's space; false off the canvas.
    bool PointerLocal(engine::Vec2& local) const;
    NodeViewMock* NodeAt(engine::Vec2 local) const;
    // Renumbers and writes the file whole and atomically; false (and the status says why)
    // when it could not be written, the file then as it was.
    bool Save();

    void OnTick() override;

  private:
    void Select(NodeViewMock* node);
    void Say(const std::string& text);
    engine::Ref<NodeViewMock> selected_;
    bool dragging_ = false;
};

}  // namespace dusk
