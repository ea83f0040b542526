/*
 * Turns touches, mouse and typed text into calls on the interface components under them. Each
 * frame Process feeds every touch and the mouse through Down, Move and Up, then hands the text to
 * the selected element. Down looks up which elements take the press and the drag and stores them
 * in a pointer record; later events go to those elements wherever the pointer moves, until Up
 * removes the record. Elements are held by weak handles, so one destroyed in mid-press simply
 * receives nothing more. Input that the interface used is marked as taken in the frame itself.
 */
#include "platform/ui/EventSystem.h"

#include <SDL.h>

#include <algorithm>

#include "platform/input/PhoneInput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSet.h"

namespace felt {

namespace {
using Kind = bool (UiComponent::*)() const;

// The first enabled component of that kind on `element`, or none.
UiComponent* ComponentOf(const RectTransform* element, Kind kind) {
    if (element == nullptr) return nullptr;
    for (const auto& component : element->Components())
        if (component->enabled && ((*component).*kind)()) return component.get();
    return nullptr;
}

// The first element from `hit` upward that has a component of that kind.
RectTransform* TakerOf(RectTransform* hit, Kind kind) {
    for (RectTransform* e = hit; e != nullptr; e = e->Parent())
        if (ComponentOf(e, kind) != nullptr) return e;
    return nullptr;
}

// A weak handle does not keep the element alive; users must lock it and expect null.
std::weak_ptr<RectTransform> HandleOf(RectTransform* element) {
    return element != nullptr ? element->weak_from_this() : std::weak_ptr<RectTransform>{};
}

// Runs `call` on every enabled component of that kind on the element, which is held meanwhile:
// a handler may take it out of its canvas, or add components to it.
template <typename Call>
void Deliver(const std::weak_ptr<RectTransform>& handle, Kind kind, Call call) {
    const std::shared_ptr<RectTransform> element = handle.lock();
    if (element == nullptr) return;
    // Indexed, with the size read anew each time, since a handler that adds components could
    // invalidate iterators.
    for (std::size_t i = 0; i < element->Components().size(); ++i) {
        UiComponent& component = *element->Components()[i];
        if (component.enabled && (component.*kind)()) call(component);
    }
}

void SdlSoftKeyboard(bool show) {
    if (show) SDL_StartTextInput();
    else SDL_StopTextInput();
}
}  // namespace

EventSystem::EventSystem(CanvasSet& canvases) : softKeyboard(SdlSoftKeyboard), canvases_(canvases) {}

EventSystem::~EventSystem() = default;

void EventSystem::AddStepTo(Scene& scene) {
    // The step captures this object and the scene, so both must still exist whenever it runs.
    // Input is processed before the canvases step, so components step with this frame's events
    // already applied.
    scene.AddStep(StepPhase::InterfaceInput, [this, &scene](const FrameTime& frame) {
        if (PhoneInput* input = scene.Get<PhoneInput>()) Process(input->Frame(), frame.deltaTime);
        canvases_.Step(frame.deltaTime);
    });
}

RectTransform* EventSystem::RaycastTop(Vec2 screenPoint, const Canvas** canvas) const {
    const auto order = canvases_.InDrawOrder();
    // Walks the drawing order backwards, so the canvas drawn last is asked first; `canvas` is
    // written only on a hit.
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        if (RectTransform* hit = (*it)->RaycastTop(screenPoint)) {
            if (canvas != nullptr) *canvas = *it;
            return hit;
        }
    }
    return nullptr;
}

// The result points into the vector, so it is valid only until a pointer is added or removed.
EventSystem::Pointer* EventSystem::Find(int id) {
    const auto it = std::find_if(pointers_.begin(), pointers_.end(), [id](const Pointer& p) { return p.id == id; });
    return it == pointers_.end() ? nullptr : &*it;
}

bool EventSystem::IsPointerTaken(int pointerId) const {
    return std::any_of(pointers_.begin(), pointers_.end(),
                       [pointerId](const Pointer& p) { return p.id == pointerId && p.taken; });
}

PointerEvent EventSystem::EventFor(const Pointer& pointer, Vec2 screen) const {
    // Events are in canvas units: at scale 2 a move from x 290 to x 300 gives a delta of 5. A
    // pointer that went down on no canvas keeps screen pixels.
    const float scale = pointer.canvas != nullptr ? pointer.canvas->ScaleFactor() : 1;
    return {pointer.id, screen / scale, pointer.pressScreen / scale, (screen - pointer.lastScreen) / scale, 0};
}

void EventSystem::Process(InputFrame& frame, float) {
    for (Touch& touch : frame.touches) {
        bool taken = false;
        switch (touch.phase) {
            case TouchPhase::Began:
                Down(touch.fingerId, touch.position);
                taken = IsPointerTaken(touch.fingerId);
                break;
            case TouchPhase::Moved:
            case TouchPhase::Stationary:
                if (Pointer* pointer = Find(touch.fingerId)) Move(*pointer, touch.position);
                taken = IsPointerTaken(touch.fingerId);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                // Asked before Up, which removes the record that holds the answer.
                taken = IsPointerTaken(touch.fingerId);
                Up(touch.fingerId, touch.position, touch.phase == TouchPhase::Canceled);
                break;
        }
        touch.takenByInterface = touch.takenByInterface || taken;
    }

    MouseState& mouse = frame.mouse;
    if (mouse.present) {
        if (mouse.primaryPressed) Down(kMousePointer, mouse.position);
        bool taken = IsPointerTaken(kMousePointer);
        if (Pointer* pointer = Find(kMousePointer)) {
            Move(*pointer, mouse.position);
            // A button that is no longer held ends the press even if no release was reported. A
            // press and release within one frame still pass through both Down and Up.
            if (mouse.primaryReleased || !mouse.primaryHeld) Up(kMousePointer, mouse.position, false);
        }
        // Wheel stands first in the condition so that it runs even when the pointer is already
        // taken.
        if (mouse.wheel != 0) taken = Wheel(mouse.position, mouse.wheel) || taken;
        mouse.takenByInterface = mouse.takenByInterface || taken;
    }
    // Comes after the pointers, so text typed in the frame of a press goes to the newly selected
    // field.
    Keyboard(frame);
}

void EventSystem::Down(int id, Vec2 screen) {
    if (Find(id) != nullptr) Up(id, screen, true);  // its end was lost: a new press starts afresh
    const Canvas* canvas = nullptr;
    RectTransform* hit = RaycastTop(screen, &canvas);
    // The two takers are sought separately: with a button inside a scrolling list, the button can
    // get the press and the list the drag.
    RectTransform* press = TakerOf(hit, &UiComponent::HandlesPress);
    RectTransform* drag = TakerOf(hit, &UiComponent::HandlesDrag);
    Pointer pointer;
    pointer.id = id;
    pointer.press = HandleOf(press);
    pointer.drag = HandleOf(drag);
    pointer.canvas = canvas;
    pointer.pressScreen = pointer.lastScreen = screen;
    pointer.taken = press != nullptr || drag != nullptr;
    pointers_.push_back(pointer);
    // A press on anything that takes no keyboard passes null here and so drops the current focus.
    SetSelected(TakerOf(hit, &UiComponent::TakesKeyboard));
    const PointerEvent event = EventFor(pointer, screen);
    Deliver(pointer.press, &UiComponent::HandlesPress, [&](UiComponent& c) { c.OnPointerDown(event); });
}

void EventSystem::Move(Pointer& pointer, Vec2 screen) {
    // The distance is measured in screen pixels, whatever the canvas scale. Without a drag taker
    // the pointer never starts dragging and stays clickable however far it moves.
    if (!pointer.dragging && !pointer.drag.expired() &&
        Vec2::Distance(screen, pointer.pressScreen) >= kDragThreshold) {
        pointer.dragging = true;
        pointer.clickable = false;
        // The drag starts where the pointer went down, so the content follows it exactly.
        pointer.lastScreen = pointer.pressScreen;
        // Begins with a delta of zero; the OnDrag below then carries the whole distance from the
        // press point.
        const PointerEvent begin = EventFor(pointer, pointer.pressScreen);
        Deliver(pointer.drag, &UiComponent::HandlesDrag, [&](UiComponent& c) { c.OnBeginDrag(begin); });
    }
    if (pointer.dragging && screen != pointer.lastScreen) {
        const PointerEvent event = EventFor(pointer, screen);
        Deliver(pointer.drag, &UiComponent::HandlesDrag, [&](UiComponent& c) { c.OnDrag(event); });
    }
    pointer.lastScreen = screen;
}

// A canceled pointer still gets its pointer-up and end-drag calls, so components can reset their
// state, but no final move and no click.
void EventSystem::Up(int id, Vec2 screen, bool canceled) {
    Pointer* found = Find(id);
    if (found == nullptr) return;
    if (!canceled) Move(*found, screen);
    // Copied and removed before the handlers below run, so they find the pointer already gone and
    // cannot invalidate the data used here.
    const Pointer pointer = *found;
    pointers_.erase(pointers_.begin() + (found - pointers_.data()));

    const PointerEvent event = EventFor(pointer, screen);
    Deliver(pointer.press, &UiComponent::HandlesPress, [&](UiComponent& c) { c.OnPointerUp(event); });
    // Looks again at what lies under the release point, after OnPointerUp may have changed the
    // interface; a click needs the same press taker on top as at the start.
    if (!canceled && pointer.clickable && !pointer.press.expired() &&
        TakerOf(RaycastTop(screen), &UiComponent::HandlesPress) == pointer.press.lock().get())
        Deliver(pointer.press, &UiComponent::HandlesPress, [&](UiComponent& c) { c.OnPointerClick(event); });
    if (pointer.dragging)
        Deliver(pointer.drag, &UiComponent::HandlesDrag, [&](UiComponent& c) { c.OnEndDrag(event); });
}

bool EventSystem::Wheel(Vec2 screen, float notches) {
    const Canvas* canvas = nullptr;
    RectTransform* target = TakerOf(RaycastTop(screen, &canvas), &UiComponent::HandlesScroll);
    if (target == nullptr) return false;
    // A target implies a hit, and a hit has set `canvas`, so it is not null here.
    const float scale = canvas->ScaleFactor();
    const PointerEvent event{kMousePointer, screen / scale, screen / scale, {}, notches};
    Deliver(HandleOf(target), &UiComponent::HandlesScroll, [&](UiComponent& c) { c.OnScroll(event); });
    return true;
}

void EventSystem::Keyboard(const InputFrame& frame) {
    const std::shared_ptr<RectTransform> selected = selected_.lock();
    if (selected == nullptr) {
        // The field was destroyed while it had the focus.
        if (keyboardShown_ && softKeyboard) softKeyboard(false);
        keyboardShown_ = false;
        return;
    }
    const Canvas* canvas = selected->GetCanvas();
    if (canvas == nullptr || !canvas->enabled || !selected->ActiveInHierarchy()) {
        // A field that was hidden or taken away loses the focus.
        SetSelected(nullptr);
        return;
    }
    if (frame.text.empty() && frame.keys.empty()) return;
    bool done = false;
    Deliver(selected_, &UiComponent::TakesKeyboard, [&](UiComponent& c) {
        c.OnKeyboard(frame.text, frame.keys);
        // The focus is dropped only after delivery, so OnDeselect does not run in the middle of
        // OnKeyboard. If several components take the keyboard, the last one called decides.
        done = !c.KeepsFocus();
    });
    if (done) SetSelected(nullptr);
}

void EventSystem::SetSelected(RectTransform* element) {
    const std::shared_ptr<RectTransform> old = selected_.lock();
    // Pressing the field that already has the focus causes no deselect and select.
    if (old.get() == element) return;
    selected_ = HandleOf(element);
    Deliver(HandleOf(old.get()), &UiComponent::TakesKeyboard, [](UiComponent& c) { c.OnDeselect(); });
    Deliver(selected_, &UiComponent::TakesKeyboard, [](UiComponent& c) { c.OnSelect(); });
    const bool want = !selected_.expired();
    // Moving from one field to another leaves the soft keyboard up, since only a change between
    // some focus and none is passed on.
    if (want != keyboardShown_) {
        keyboardShown_ = want;
        if (softKeyboard) softKeyboard(want);
    }
}

}  // namespace felt
