// The base of everything that sits on an interface rectangle: graphics that draw themselves
// (Image, Text), controls that answer pointers and keys (Button, InputField, ScrollRect), layout
// helpers and the game's own behaviours (a list entry that knows its player, a highlighter). The
// event system hands a pointer to the first element, from the element hit upward, with a
// component that says it handles that kind of event, and there to every enabled component that
// does (a button and its highlighter both hear the press). A disabled component is not drawn,
// hit, stepped or told anything. A component is found on its element with RectTransform::Get<T>().
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/InputFrame.h"
#include "platform/ui/PointerEvent.h"

namespace felt {

class RectTransform;
class UiPainter;

class UiComponent {
  public:
    virtual ~UiComponent() = default;

    bool enabled = true;

    RectTransform& Owner() const { return *owner_; }
    // A copy for a cloned element; the copy is attached to the clone afterwards.
    virtual std::unique_ptr<UiComponent> Clone() const = 0;
    // Called once the component sits on its element.
    virtual void Attached() {}

    // Drawing, in the element's rectangle. Graphics only.
    virtual void Draw(UiPainter&) const {}
    // Whether a pointer over the element hits it (and stops there for anything drawn beneath).
    virtual bool IsRaycastTarget() const { return false; }

    // The kinds of pointer events this component takes.
    virtual bool HandlesPress() const { return false; }   // down, up, click
    virtual bool HandlesDrag() const { return false; }    // begin, drag, end
    virtual bool HandlesScroll() const { return false; }  // the wheel
    virtual bool TakesKeyboard() const { return false; }  // focus, text and keys

    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
    // The text typed and the keys pressed this frame, while this component has the focus.
    virtual void OnKeyboard(std::string_view /*text*/, const std::vector<Key>& /*keys*/) {}
    // False once the component is done with the focus (an input field after Return).
    virtual bool KeepsFocus() const { return true; }

    // Once per frame while the element is active on an enabled canvas.
    virtual void Step(float /*deltaTime*/) {}

  protected:
    bool HasOwner() const { return owner_ != nullptr; }
    UiComponent() = default;
    UiComponent(const UiComponent&) = default;
    UiComponent& operator=(const UiComponent&) = default;

  private:
    friend class RectTransform;
    RectTransform* owner_ = nullptr;
};

}  // namespace felt
