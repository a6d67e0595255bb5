/*
 * Moves an element's sprites and world labels onto the tutorial's sorting layer, gives it a canvas
 * and raycaster where it lacks them, and listens for pointer-up on the trigger object. Highlight
 * notes each old layer and which components it added itself; Cleanup reads those notes to destroy
 * the added parts and put the layers back. The highlighted_ flag ties the two together: Highlight
 * sets it near its end, and without it Cleanup does nothing.
 */
#include "liveops/TutorialHighlight.h"

#include "engine/Engine.h"
#include "engine/SceneObject.h"
#include "engine/fx/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/PointerEventRelay.h"
#include "engine/ui/UiSystem.h"

namespace dusk::tutorial {

namespace {

using engine::ui::PointerEventType;

// Destroys at once: a reused highlight looks for these components again right after Cleanup and
// has to find the element without the added ones.
template <class T>
void DestroyNow(const engine::Ref<T>& component) {
    if (T* c = component.get()) engine::Engine::DestroyNow(*c);
}

}  // namespace

void TutorialHighlight::Highlight(engine::SceneObject& triggerObj, bool codeTriggered) {
    Cleanup();  // a reused highlight starts from the element as it was
    engine::SceneObject& o = object();
    // World labels are the ones outside any canvas: found before this object gets its own.
    std::vector<engine::ui::Label*> worldLabels;
    for (engine::ui::Label* label : o.GetComponentsInChildren<engine::ui::Label>(true))
        if (label->kind() == engine::ui::LabelKind::World) worldLabels.push_back(label);

    _canvas = o.GetComponent<engine::ui::Canvas>();
    if (!_canvas) {
        _canvas = &o.AddComponent<engine::ui::Canvas>();
        _temporaryAddedCanvas = true;
    }

    // The two lists run in step: entry i of the layers belongs to entry i of the renderers. The
    // old layer is noted before it is overwritten; the other way round, Cleanup would restore
    // kLayer.
    _cachedRenderers.clear();
    _cachedLayer.clear();
    for (engine::SpriteRenderer* r : o.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        _cachedRenderers.emplace_back(r);
        _cachedLayer.push_back(r->sortingLayer);
        r->sortingLayer = kLayer;
    }
    _cachedTMP.clear();
    _cachedTMPLayer.clear();
    for (engine::ui::Label* label : worldLabels) {
        _cachedTMP.emplace_back(label);
        _cachedTMPLayer.push_back(label->sortingLayerName);
        label->sortingLayerName = kLayer;
    }

    _raycaster = o.GetComponent<engine::ui::GraphicRaycaster>();
    if (!_raycaster) {
        _raycaster = &o.AddComponent<engine::ui::GraphicRaycaster>();
        _temporaryAddedRaycaster = true;
    }

    if (!codeTriggered) {
        _tempTrigger = triggerObj.GetComponent<engine::ui::PointerEventRelay>();
        if (!_tempTrigger) {
            _tempTrigger = &triggerObj.AddComponent<engine::ui::PointerEventRelay>();
            _temporaryAddedTrigger = true;
        }
        _graphic = triggerObj.GetComponent<engine::ui::Graphic>();
        if (!_graphic) {
            // Taps land on the lifted object itself, and bubble up to a trigger above it.
            _graphic = &o.AddComponent<engine::ui::TouchOnlyGraphic>();
            _temporaryAddedGraphic = true;
        }
        _graphic->raycastTarget = true;
        _tempTrigger->AddEntry(PointerEventType::PointerUp)
            .callback.Add(this, &TutorialHighlight::Listener);
    }

    // Taken after the canvas is in place but before the tutorial settings go on, since Cleanup
    // applies these to a canvas the element already had.
    _cachedSettings = CanvasSettings::Canvas(*_canvas, _temporaryAddedCanvas);
    CanvasSettings::Tutorial().ApplyTo(*_canvas);
    highlighted_ = true;
    engine::ui::UiSystem::Refresh();
}

void TutorialHighlight::Listener(engine::ui::PointerEventData& /*eventData*/) {
    if (OnTrigger) OnTrigger();
}

void TutorialHighlight::Cleanup() {
    if (!highlighted_) return;
    // Cleared first, so a second call, such as OnDestroy after an explicit Cleanup, returns at
    // once and cannot write old layers over newer ones.
    highlighted_ = false;
    if (_temporaryAddedRaycaster) DestroyNow(_raycaster);
    if (_temporaryAddedGraphic) DestroyNow(_graphic);

    if (_temporaryAddedCanvas)
        DestroyNow(_canvas);
    else if (engine::ui::Canvas* canvas = _canvas.get())
        _cachedSettings.ApplyTo(*canvas);

    if (_temporaryAddedTrigger) {
        DestroyNow(_tempTrigger);
    } else if (engine::ui::PointerEventRelay* relay = _tempTrigger.get()) {
        // The listener went into an entry of its own, which need not be the first pointer-up
        // one: it leaves every entry (the entries stay), or a reused element would report
        // each tap once more.
        for (const auto& entry : relay->triggers)
            if (entry && entry->eventID == PointerEventType::PointerUp)
                entry->callback.Remove(this, &TutorialHighlight::Listener);
    }

    // A handle whose renderer is gone yields null and is passed over; the index still advances, so
    // the later pairs stay matched.
    for (size_t i = 0; i < _cachedRenderers.size() && i < _cachedLayer.size(); ++i)
        if (engine::SpriteRenderer* r = _cachedRenderers[i].get())
            r->sortingLayer = _cachedLayer[i];
    for (size_t i = 0; i < _cachedTMP.size() && i < _cachedTMPLayer.size(); ++i)
        if (engine::ui::Label* label = _cachedTMP[i].get())
            label->sortingLayerName = _cachedTMPLayer[i];
    engine::ui::UiSystem::Refresh();
}

void TutorialHighlight::OnDestroy() {
    Cleanup();
    Behaviour::OnDestroy();
}

}  // namespace dusk::tutorial
