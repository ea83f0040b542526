/*
 * Builds menu controls as children of a parent rectangle, placed by anchors, and recolours their
 * lettering to suit a style. Box is the base: Panel adds an image to it, LabelButton adds a button
 * and a label to a panel, and Label adds text to a box. InkLabels walks a finished tree, so labels
 * added later keep the colour they were made with until it runs again.
 */
#include "menus/MenuWidgets.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace felt {

const Color MenuWidgets::kInk = Color::FromBytes(250, 246, 236);
const Color MenuWidgets::kDarkInk = Color::FromBytes(58, 20, 24);
const Color MenuWidgets::kButton = Color::FromBytes(28, 70, 52, 235);
const Color MenuWidgets::kPanel = Color::FromBytes(10, 18, 14, 220);
const Color MenuWidgets::kPlate = Color::FromBytes(10, 18, 14);

Color MenuWidgets::InkFor(Constants::UIStyle style) {
    return style == Constants::UIStyle::Classic ? kDarkInk : kInk;
}

namespace {
// A button or panel of its own colour behind a label: its lettering stays light in both styles.
bool OnOwnBacking(const RectTransform& element) {
    // The nearest image at or above the label decides and the climb stops there, so a label on a
    // kButton panel counts as on its own backing even if a picture lies further up. With no image
    // up to the root the answer is false.
    for (const RectTransform* at = &element; at != nullptr; at = at->Parent()) {
        const Image* image = at->Get<Image>();
        if (image == nullptr) continue;
        return image->sprite.empty() && image->color.a > 0.5f;
    }
    return false;
}

void InkUnder(RectTransform& element, Color ink) {
    if (Text* text = element.Get<Text>()) {
        // Only the two menu inks are replaced, so a label given another colour keeps it. Testing
        // for both lets the same tree be inked again after a change of style.
        const bool menuInk = text->style.color == MenuWidgets::kInk || text->style.color == MenuWidgets::kDarkInk;
        if (menuInk && !OnOwnBacking(element)) text->style.color = ink;
    }
    for (std::size_t i = 0; i < element.ChildCount(); ++i) InkUnder(element.Child(i), ink);
}
}  // namespace

void MenuWidgets::InkLabels(RectTransform& root, Constants::UIStyle style) { InkUnder(root, InkFor(style)); }

TextStyle MenuWidgets::Style(float fontSize, TextAnchor alignment, Color color) {
    TextStyle style;
    style.fontSize = fontSize;
    style.alignment = alignment;
    style.color = color;
    return style;
}

RectTransform& MenuWidgets::Box(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                float inset) {
    RectTransform& box = parent.AddChild(name);
    // The size is relative to the anchors' box and shrinks about its centre: an inset of 10 takes
    // 20 off the width and the height, leaving 10 on each side.
    box.Place(anchorMin, anchorMax, {0.5f, 0.5f}, {0, 0}, {-2 * inset, -2 * inset});
    return box;
}

RectTransform& MenuWidgets::Panel(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                  Color color) {
    RectTransform& panel = Box(parent, name, anchorMin, anchorMax);
    panel.Add<Image>("", color);
    return panel;
}

Button& MenuWidgets::LabelButton(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                                 const std::string& label, std::function<void()> onClick, float fontSize) {
    RectTransform& element = Panel(parent, name, anchorMin, anchorMax, kButton);
    Button& button = element.Add<Button>(std::move(onClick));
    // The label has to stay the first child, because NewGameMenu::Build reaches it through
    // Child(0).
    RectTransform& text = element.AddChild("Label");
    text.StretchToParent();
    text.Add<Text>(label, Style(fontSize));
    return button;
}

Text& MenuWidgets::Label(RectTransform& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                         const std::string& text, TextStyle style) {
    RectTransform& element = Box(parent, name, anchorMin, anchorMax);
    return element.Add<Text>(text, std::move(style));
}

}  // namespace felt
