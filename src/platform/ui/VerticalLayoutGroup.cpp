/*
 * Each setter stores its value and has the owning element lay itself out again, so a change needs
 * no further call.
 */
#include "platform/ui/VerticalLayoutGroup.h"

#include "platform/ui/RectTransform.h"

namespace felt {

void VerticalLayoutGroup::SetPadding(LayoutPadding padding) {
    padding_ = padding;
    Relayout();
}

void VerticalLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    Relayout();
}

void VerticalLayoutGroup::SetControlChildWidth(bool control) {
    controlChildWidth_ = control;
    Relayout();
}

void VerticalLayoutGroup::Relayout() {
    // Before it is attached the group has no owner to reach.
    if (HasOwner()) Owner().Relayout();
}

}  // namespace felt
