#include "menus/UICard.h"

#include "menus/MenuMotion.h"

namespace felt {

namespace {
// The mark sits on the tab's upper right corner, just in front of it.
constexpr Vec3 kPinOffset{2.75f, 4.4f, -0.01f};
constexpr Vec2 kPinSize{0.8f, 0.8f};
constexpr int kPinSortingOrder = 4;
}  // namespace

UICard::UICard(Constants::UIType cardType, Constants::UILanguage cardLanguage, Constants::UIStyle cardStyle,
               int sortingOrder)
    : type(cardType), language(cardLanguage), style(cardStyle) {
    renderer.size = kSize;
    renderer.sortingOrder = sortingOrder;
    pin.texturePath = "UI/Pin";
    pin.size = kPinSize;
    // Above every tab that carries one and below the game's own card (order 5), which no mark
    // reaches: with its tab's own order the mark would be drawn behind the tab wherever the
    // camera sees the tab's middle nearer than its corner (the upright screen's centred column).
    pin.sortingOrder = kPinSortingOrder;
    pin.enabled = false;
    SetSprite();
}

std::string UICard::SpritePath() const {
    return "UI/UI_Cards/" + std::string(Constants::ToString(style)) + "/" +
           std::string(Constants::ToString(language)) + "/" + std::string(Constants::ToString(type));
}

// Step does not refresh the path, so a change of type, language or style shows only after this
// call.
void UICard::SetSprite() { renderer.texturePath = SpritePath(); }

void UICard::Show(float yPosition) { targetPosition = {Constants::VISIBLE_UI_CARD_POSITION.x, yPosition, 0}; }

void UICard::Hide() { targetPosition = Constants::HIDDEN_UI_CARD_POSITION; }

bool UICard::IsMoving() const { return MenuMotion::IsAway(Position(), targetPosition); }

void UICard::Step(float deltaTime) {
    Transform& transform = renderer.transform;
    // The first step starts the card from the hidden place, whatever position it had.
    if (!started_) {
        transform.localPosition = Constants::HIDDEN_UI_CARD_POSITION;
        started_ = true;
    }
    // Taken before the move, so the pin is still off in the step where the card arrives and
    // appears at the next one.
    const bool moving = IsMoving();
    transform.localPosition = MenuMotion::Step(Position(), targetPosition, deltaTime);
    const bool hidden = MenuMotion::IsAt(Position(), Constants::HIDDEN_UI_CARD_POSITION);
    renderer.enabled = !hidden;
    pin.enabled = !moving && showPin && !hidden;
    pin.transform.localPosition = Position() + kPinOffset;
}

}  // namespace felt
