/*
 * Turns the pointer into node container coordinates on each tick, then handles the mouse, then the
 * keys. Select keeps the highlighted node and selected_ in step, and each move, addition or
 * removal is followed by DrawLines so the links match the nodes. Edits stay in the view until Save
 * collects them into the branch file.
 */
#include "economy/views/TalentEditorControls.h"

#include <exception>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "economy/views/NodeBranchEditorView.h"
#include "economy/views/NodeViewMock.h"
#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "platform/DataFolder.h"
#include "platform/Json.h"

namespace dusk {

namespace {

// Measured in the container's local units, as NodeAt compares local positions.
constexpr float kNodeRadius = 36;
constexpr engine::Color kPlain = engine::Color::FromBytes(84, 56, 124);
constexpr engine::Color kSelected = engine::Color::FromBytes(253, 220, 0);

void Tint(NodeViewMock* node, engine::Color color) {
    if (!node) return;
    if (auto* image = node->object().GetComponent<engine::ui::Image>()) image->color = color;
}

}  // namespace

// Without an editor or container, local is not written, so use it only when the result is true.
bool TalentEditorControls::PointerLocal(engine::Vec2& local) const {
    if (!editor || !editor->nodeContainer) return false;
    return engine::ui::RectOf(*editor->nodeContainer)
        .ScreenPointToLocal(engine::Input::mousePosition(), local);
}

// Returns the first active node in range in the order of Nodes(), not the nearest, so where two
// overlap the earlier one wins.
NodeViewMock* TalentEditorControls::NodeAt(engine::Vec2 local) const {
    if (!editor) return nullptr;
    for (const auto& node : editor->Nodes())
        if (node && node->object().activeSelf() &&
            engine::Vec2::Distance(node->LocalPosition(), local) <= kNodeRadius)
            return node.get();
    return nullptr;
}

void TalentEditorControls::Select(NodeViewMock* node) {
    // The old tint is cleared first: in the other order, selecting the same node again would leave
    // it plain.
    Tint(selected_.get(), kPlain);
    selected_ = node;
    Tint(node, kSelected);
}

void TalentEditorControls::Say(const std::string& text) {
    if (status) status->text = text;
}

bool TalentEditorControls::Save() {
    if (!editor) return false;
    try {
        std::ifstream in(branchFile, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        // The present file is parsed first and only its data entry is replaced, so the other keys
        // keep their values and order. An absent or malformed file throws here, before anything is
        // written.
        auto whole = nlohmann::ordered_json::parse(text.str());
        editor->FromView();
        BranchConfig branch;
        branch.talents = editor->config;
        whole["data"] = platform::json::ToJson(branch);
        platform::WriteFileAtomically(branchFile, whole.dump(2) + "\n");
        editor->DrawLines();
        Say("Saved " + std::to_string(branch.talents.size()) + " talents");
        return true;
    } catch (const std::exception& e) {
        Say(std::string("Not saved: ") + e.what());
        return false;
    }
}

void TalentEditorControls::OnTick() {
    if (!editor) return;
    engine::Vec2 local;
    const bool onCanvas = PointerLocal(local);
    const engine::Vec3 at{local.x, local.y, 0};
    auto place = [&](NodeViewMock& node) {
        node.object().transform().SetLocalPosition(at);
        Select(&node);
        editor->DrawLines();
    };
    if (engine::Input::GetMouseButtonDown(0) && onCanvas) {
        // A press on empty canvas finds no node, which clears the selection and starts no drag.
        Select(NodeAt(local));
        dragging_ = selected_ != nullptr;
    }
    if (dragging_ && engine::Input::GetMouseButton(0) && onCanvas && selected_) {
        selected_->object().transform().SetLocalPosition(at);
        editor->DrawLines();
    }
    // Checked without onCanvas, so letting go outside the canvas still ends the drag.
    if (engine::Input::GetMouseButtonUp(0)) dragging_ = false;

    using engine::Key;
    if (!onCanvas) return;
    if (engine::Input::GetKeyDown(Key::N)) place(editor->NewNode({}));
    if (engine::Input::GetKeyDown(Key::C) && selected_) place(editor->NewChild(*selected_, {}));
    if (engine::Input::GetKeyDown(Key::P) && selected_) place(editor->NewParent(*selected_, {}));
    if (engine::Input::GetKeyDown(Key::Delete) && selected_) {
        // The raw pointer is kept because Select(nullptr) clears selected_. The node is deselected
        // and removed from the editor before its object is destroyed, so neither is left using a
        // dead node, and the lines are drawn last from what remains.
        NodeViewMock* gone = selected_.get();
        Select(nullptr);
        editor->Remove(*gone);
        engine::Engine::DestroyNow(gone->object());
        editor->DrawLines();
    }
    if (engine::Input::GetKeyDown(Key::S)) Save();
}

}  // namespace dusk
