// One tab of the menus' left column: a sprite that carries the menu's title in the chosen
// language and style, glides to a target (rising into the column, sinking below the screen) and
// shows a small notification mark while it rests, until its menu has been opened once.
#pragma once

#include <string>

#include "platform/math/Vec3.h"
#include "platform/scene/SpriteRenderer.h"
#include "table/Constants.h"

namespace felt {

class UICard {
  public:
    // The sprite's size in world units: the pictures' title band, 100 pixels, is the 1.8 units
    // between two tabs of the column.
    static constexpr Vec2 kSize{6.48f, 9.72f};

    UICard(Constants::UIType type, Constants::UILanguage language, Constants::UIStyle style, int sortingOrder);

    Constants::UIType type;
    Constants::UILanguage language;
    Constants::UIStyle style;
    Vec3 targetPosition = Constants::HIDDEN_UI_CARD_POSITION;
    SpriteRenderer renderer;
    SpriteRenderer pin;
    bool showPin = false;

    void Show(float yPosition);
    void Hide();
    void SetSprite();
    // The resource path of the sprite for the current language and style.
    std::string SpritePath() const;
    void Step(float deltaTime);
    Vec3 Position() const { return renderer.transform.localPosition; }
    bool IsMoving() const;

  private:
    bool started_ = false;
};

}  // namespace felt
