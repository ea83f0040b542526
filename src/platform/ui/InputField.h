// A single-line text field. A press gives it the keyboard focus (the event system shows the soft
// keyboard meanwhile) and puts the caret at the character nearest the press; typed UTF-8 text
// goes in at the caret, up to `characterLimit` characters (0: no limit); Backspace and Delete
// remove a character, Left, Right, Home and End move the caret, and Return ends the edit and
// gives the focus up. Control characters and broken UTF-8 never enter the text. The field draws
// its text (or the placeholder while empty) clipped to its rectangle, scrolled so that the caret
// stays in view, and a blinking caret while focused; a background is an Image on the same element.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "platform/ui/TextStyle.h"
#include "platform/ui/UiComponent.h"

namespace felt {

class InputField : public UiComponent {
  public:
    static constexpr float kBlinkPeriod = 1.0f;  // seconds, caret shown for the first half

    InputField();

    std::string placeholder;
    TextStyle style;
    Color placeholderColor = Color::FromBytes(160, 160, 160);
    std::size_t characterLimit = 0;
    float padding = 4;  // canvas units between the rectangle's sides and the text
    bool interactable = true;
    std::function<void(const std::string&)> onValueChanged;
    std::function<void(const std::string&)> onEndEdit;

    const std::string& Text() const { return text_; }
    // Replaces the text (cut to the limit, cleaned) without calling onValueChanged.
    void SetText(std::string_view text);
    bool IsFocused() const { return focused_; }
    // The caret as a byte offset into Text(), always at a character boundary.
    std::size_t Caret() const { return caret_; }

    std::unique_ptr<UiComponent> Clone() const override;
    void Draw(UiPainter& painter) const override;
    bool IsRaycastTarget() const override { return true; }
    bool HandlesPress() const override { return true; }
    bool TakesKeyboard() const override { return interactable; }
    bool KeepsFocus() const override { return !submitted_; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;
    void OnKeyboard(std::string_view text, const std::vector<Key>& keys) override;
    void Step(float deltaTime) override;

  private:
    void Insert(std::string_view typed);
    void Press(Key key);
    // The width of the text before `bytes`, in canvas units, as the field's canvas sets it.
    float WidthBefore(std::size_t bytes) const;
    TextStyle LineStyle() const;

    std::string text_;
    std::size_t caret_ = 0;
    bool focused_ = false;
    bool submitted_ = false;
    float blink_ = 0;
};

}  // namespace felt
