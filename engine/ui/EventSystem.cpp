#include "engine/ui/EventSystem.h"

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reset.h"
#include "engine/input/Input.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/UiSystem.h"

namespace dusk::engine::ui {

float EventSystem::dragThreshold = 10;

namespace {
struct EvState {
    PointerEventData pointer;
    bool pressed = false;
    bool enabled = true;
    bool installed = false;
};
EvState& S() {
    static auto state = ProcessValue<EvState>::ResetBy([](EvState& s) {
        s.pointer = {};
        s.pressed = false;
        s.enabled = true;
        EventSystem::dragThreshold = 10;
    });
    return *state;
}

template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        Log::Error("ui: {} handler failed: {}", what, e.what());
    }
}

// A release reaches every release handler of the object that took it (a relay beside a
// button), each while it is still alive.
void Release(SceneObject* press, PointerEventData& e) {
    SceneObject* owner = nullptr;
    if (!press || !EventSystem::FindHandler<IPointerUpHandler>(press, &owner)) return;
    std::vector<Ref<Component>> handlers;
    for (auto& c : owner->components()) {
        if (c->destroyRequested() || !dynamic_cast<IPointerUpHandler*>(c.get())) continue;
        auto* b = dynamic_cast<Behaviour*>(c.get());
        if (b && !b->isActiveAndEnabled()) continue;
        handlers.emplace_back(c.get());
    }
    for (const Ref<Component>& c : handlers)
        if (auto* up = dynamic_cast<IPointerUpHandler*>(c.get()))
            Guarded("pointer-up", [&] { up->OnPointerUp(e); });
}

void Down(EvState& s, Vec2 p, int button) {
    PointerEventData& e = s.pointer;
    e = {};
    e.button = button;
    e.position = e.pressPosition = p;
    e.eligibleForClick = true;
    RaycastHit hit = UiSystem::Raycast(p);
    e.rawPress = hit.object;
    s.pressed = true;
    // A press anywhere else takes the keyboard away from a focused text field.
    if (TextInput* f = TextInput::focused()) {
        SceneObject* owner = nullptr;
        EventSystem::FindHandler<IPointerClickHandler>(hit.object, &owner);
        if (!owner || &f->object() != owner) f->DeactivateInputField();
    }
    if (!hit.object) return;
    SceneObject* owner = nullptr;
    if (auto* h = EventSystem::FindHandler<IPointerDownHandler>(hit.object, &owner)) {
        e.pointerPress = owner;
        Guarded("pointer-down", [&] { h->OnPointerDown(e); });
    } else {
        // Nothing takes the press: the click handler above takes the release and click.
        EventSystem::FindHandler<IPointerClickHandler>(hit.object, &owner);
        e.pointerPress = owner;
    }
    SceneObject* dragOwner = nullptr;
    EventSystem::FindHandler<IDragHandler>(hit.object, &dragOwner);
    e.pointerDrag = dragOwner;
}

void Move(EvState& s, Vec2 p) {
    PointerEventData& e = s.pointer;
    e.delta = p - e.position;
    e.position = p;
    if (!s.pressed) return;
    SceneObject* dragObj = e.pointerDrag.get();
    if (!dragObj) return;
    auto* h = EventSystem::FindHandler<IDragHandler>(dragObj);
    if (!h) return;
    if (!e.dragging && (p - e.pressPosition).Length() >= EventSystem::dragThreshold) {
        e.dragging = true;
        Guarded("begin-drag", [&] { h->OnBeginDrag(e); });
        if (SceneObject* press = e.pointerPress.get(); press && press != dragObj) {
            Release(press, e);
            e.eligibleForClick = false;
            e.pointerPress = nullptr;
        }
    }
    if (e.dragging) Guarded("drag", [&] { h->OnDrag(e); });
}

void Up(EvState& s, Vec2 p) {
    PointerEventData& e = s.pointer;
    if (!s.pressed) return;
    e.delta = p - e.position;
    e.position = p;
    s.pressed = false;
    SceneObject* press = e.pointerPress.get();
    Release(press, e);
    if (press && e.eligibleForClick) {
        // A click needs the release over the same click target as the press.
        RaycastHit hit = UiSystem::Raycast(p);
        SceneObject* clickOwner = nullptr;
        auto* click = EventSystem::FindHandler<IPointerClickHandler>(hit.object, &clickOwner);
        if (click && clickOwner == press) Guarded("click", [&] { click->OnPointerClick(e); });
    }
    if (e.dragging)
        if (SceneObject* d = e.pointerDrag.get())
            if (auto* h = EventSystem::FindHandler<IDragHandler>(d))
                Guarded("end-drag", [&] { h->OnEndDrag(e); });
    e.dragging = false;
    e.pointerDrag = nullptr;
}

void Scroll(EvState& s, Vec2 p, Vec2 wheel) {
    if (Input::GetKey(Key::LeftCtrl) || Input::GetKey(Key::RightCtrl)) return;  // a pinch
    RaycastHit hit = UiSystem::Raycast(p);
    if (!hit.object) return;
    if (auto* h = EventSystem::FindHandler<IScrollHandler>(hit.object)) {
        PointerEventData e = s.pointer;
        e.position = p;
        e.scrollDelta = wheel;
        Guarded("scroll", [&] { h->OnScroll(e); });
    }
}

}  // namespace

void EventSystem::Process() {
    EvState& s = S();
    const auto& events = Input::frameEvents();
    if (!s.enabled || events.empty()) {
        if (TextInput* f = TextInput::focused(); f && !Input::keyboardCaptured()) f->ProcessKeys();
        return;
    }
    UiSystem::Refresh();
    for (const InputEvent& ev : events) {
        switch (ev.kind) {
            case InputEvent::Kind::PointerMove:
                Move(s, ev.position);
                break;
            case InputEvent::Kind::PointerDown:
                if (ev.button == 0) Down(s, ev.position, ev.button);
                break;
            case InputEvent::Kind::PointerUp:
                if (ev.button == 0) Up(s, ev.position);
                break;
            case InputEvent::Kind::Wheel:
                Scroll(s, ev.position, ev.wheel);
                break;
            default:
                break;
        }
    }
    if (TextInput* f = TextInput::focused(); f && !Input::keyboardCaptured()) f->ProcessKeys();
}

std::vector<SceneObject*> EventSystem::ObjectsUnderPointer(Vec2 p) {
    UiSystem::Refresh();
    std::vector<SceneObject*> out;
    for (auto& h : UiSystem::RaycastAll(p)) out.push_back(h.object);
    return out;
}

bool EventSystem::IsPointerOverUI(Vec2 p) { return !ObjectsUnderPointer(p).empty(); }
bool EventSystem::IsPointerOverUI() { return IsPointerOverUI(Input::mousePosition()); }

void EventSystem::SetEnabled(bool e) { S().enabled = e; }
bool EventSystem::enabled() { return S().enabled; }

void EventSystem::EnsureInstalled() {
    EvState& s = S();
    if (s.installed) return;
    s.installed = true;
    Input::EnsureInstalled();
    Engine::AddSystem(
        FramePhase::BeginFrame, "ui.pointer", [] { Process(); }, -90);
}

}  // namespace dusk::engine::ui
