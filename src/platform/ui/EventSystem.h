// Hands one frame's pointers and keys to the interface of a phone (found with
// Scene::Get<EventSystem>()). A pointer (a finger, or the mouse's primary button) that goes
// down is given to the top-most element under it across the enabled canvases, from the highest
// sort order down; from that element upward, the first component that takes presses gets down,
// up and click, the first that takes drags gets the drag once the pointer has moved
// kDragThreshold pixels (a press that becomes a drag is no click), and the wheel goes to the
// first that takes scrolls under the mouse.
//
// A pointer that comes down on a control (a press or drag taker: button, input field, scroll
// view) is the interface's for its whole life: it is marked takenByInterface in every frame until
// it is lifted, and the table's finger tracking skips it. Labelled elements and pictures alone
// take nothing. A press on an input field gives it the keyboard focus (and shows the soft
// keyboard); a press anywhere else takes the focus away.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/input/InputFrame.h"
#include "platform/math/Vec2.h"
#include "platform/ui/PointerEvent.h"

namespace felt {

class Canvas;
class CanvasSet;
class RectTransform;
class Scene;
class UiComponent;

class EventSystem {
  public:
    static constexpr int kMousePointer = -1;
    static constexpr float kDragThreshold = 10;  // pixels

    explicit EventSystem(CanvasSet& canvases);
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;
    ~EventSystem();

    // Runs Process on the scene's PhoneInput, then steps the canvases, in the interface phase of
    // every frame of `scene`.
    void AddStepTo(Scene& scene);
    void Process(InputFrame& frame, float deltaTime);

    // The top-most element under a screen point across the enabled canvases, and its canvas.
    RectTransform* RaycastTop(Vec2 screenPoint, const Canvas** canvas = nullptr) const;
    // Whether that pointer is down and taken by the interface.
    bool IsPointerTaken(int pointerId) const;
    // The element holding the keyboard focus, or none.
    RectTransform* Selected() const { return selected_.lock().get(); }
    void SetSelected(RectTransform* element);

    // Shows (true) or hides the soft keyboard; SDL's text input by default. Tests replace it.
    std::function<void(bool)> softKeyboard;

  private:
    struct Pointer {
        int id = 0;
        std::weak_ptr<RectTransform> press;  // element of the press taker
        std::weak_ptr<RectTransform> drag;   // element of the drag taker
        const Canvas* canvas = nullptr;
        Vec2 pressScreen;
        Vec2 lastScreen;
        bool dragging = false;
        bool clickable = true;
        bool taken = false;
    };

    Pointer* Find(int id);
    void Down(int id, Vec2 screen);
    void Move(Pointer& pointer, Vec2 screen);
    void Up(int id, Vec2 screen, bool canceled);
    bool Wheel(Vec2 screen, float notches);
    void Keyboard(const InputFrame& frame);
    PointerEvent EventFor(const Pointer& pointer, Vec2 screen) const;

    CanvasSet& canvases_;
    std::vector<Pointer> pointers_;
    std::weak_ptr<RectTransform> selected_;
    bool keyboardShown_ = false;
};

}  // namespace felt
