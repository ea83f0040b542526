/*
 * Drives the highlight by looking it up by name on each use, so a missing child picture simply
 * means nothing lights up.
 */
#include "audio/ButtonHighlighter.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "table/Constants.h"

namespace felt {

void ButtonHighlighter::Attached() {
    if (RectTransform* highlight = Highlight()) {
        if (Image* picture = highlight->Get<Image>()) picture->color = Constants::BUTTON_HIGHLIGHT_COLOR;
        highlight->SetActive(false);
    }
    if (Button* button = Owner().Get<Button>()) {
        // The handlers hold this object's address, so they must not be called once it is gone;
        // assigning them replaces handlers set earlier.
        button->onPointerDown = [this] { Show(true); };
        button->onPointerUp = [this] { Show(false); };
    }
}

RectTransform* ButtonHighlighter::Highlight() const {
    return HasOwner() ? Owner().Find(kHighlightName) : nullptr;
}

void ButtonHighlighter::Show(bool shown) const {
    if (RectTransform* highlight = Highlight()) highlight->SetActive(shown);
}

}  // namespace felt
