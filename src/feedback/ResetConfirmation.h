// The question a reset of the game asks first, on a canvas of its own over the table: "Reset the
// game?", a box to tick for "Reset scores too" (left unticked each time it opens, since scores
// usually outlive a deal), Yes and No. Yes sends the reset as the deck menu sent it (the sound
// on every phone, the history entry, the reset) and, when the box is ticked, the reset of every
// score; No changes nothing. While it shows, its backdrop takes every touch; it closes by
// itself when the phone leaves the game.
#pragma once

#include <string_view>

namespace felt {

class Canvas;
class RectTransform;
class Scene;
class Text;

class ResetConfirmation {
  public:
    static constexpr std::string_view kCanvasName = "ResetConfirmationCanvas";

    explicit ResetConfirmation(Scene& scene);

    bool resetScoresToo = false;

    // Opens it, its texts in that language and the box unticked.
    void Show(std::string_view language);
    bool IsShown() const;
    // Closes it once the game it asks about is gone (the player left, or lost the room).
    void Step();
    void OnClickYes();
    void OnClickNo();
    void OnClickScoresBox();

    // The button whose label is that text, for the scripts and tests that press it; or none.
    RectTransform* ButtonLabelled(std::string_view text) const;

  private:
    void Build();
    RectTransform& AddButton(RectTransform& panel, const char* name, float x, float y, float width,
                             void (ResetConfirmation::*click)());
    void ShowBox();

    Scene& scene_;
    Canvas* canvas_ = nullptr;
    RectTransform* panel_ = nullptr;
    Text* question_ = nullptr;
    Text* box_ = nullptr;
    Text* yes_ = nullptr;
    Text* no_ = nullptr;
    std::string_view language_ = "English";
};

}  // namespace felt
