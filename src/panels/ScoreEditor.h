// The editor of one player's score, opened by a tap on the score in the player's entry: the
// player's name, − and + (a press steps the score by one; held, it repeats), and the score itself,
// which a tap lets the player type. Every change goes to the host at once, so every phone shows
// it; once the presses are over (no press for SETTLE_TIME, or the editor closes) the host is told
// so, and it tells the whole run in the history in one entry. Scores stay within the host's
// bounds (Hand::MIN_SCORE..MAX_SCORE).
#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/FrameTime.h"

namespace felt {

class Button;
class InputField;
class RectTransform;
class Scene;
class Text;

class ScoreEditor {
  public:
    static constexpr float REPEAT_DELAY = 0.5f;   // a press held this long starts to repeat
    static constexpr float REPEAT_TIME = 0.08f;   // seconds between repeated steps
    static constexpr float SETTLE_TIME = 1.0f;    // without a press, the run of presses is over

    // Builds the editor's elements in `root` (hidden) at that top-left corner, in canvas units.
    ScoreEditor(Scene& scene, RectTransform& root, float x, float y);
    ScoreEditor(const ScoreEditor&) = delete;
    ScoreEditor& operator=(const ScoreEditor&) = delete;

    void Open(std::uint32_t playerId);
    void Close();
    bool IsOpen() const;
    std::uint32_t PlayerId() const { return playerId_; }
    std::int32_t Value() const { return value_; }

    // Steps the score by `by` and sends it.
    void Change(std::int32_t by);
    // The score typed or chosen, within the bounds, sent.
    void SetValue(std::int32_t value);
    void Step(const FrameTime& frame);

    RectTransform& Panel() const { return *panel_; }
    Button& Minus() const { return *minus_; }
    Button& Plus() const { return *plus_; }
    InputField& Field() const { return *field_; }

  private:
    void Settle();
    void ShowValue();
    void Repeat(float deltaTime);

    Scene& scene_;
    RectTransform* panel_ = nullptr;
    Text* name_ = nullptr;
    Button* minus_ = nullptr;
    Button* plus_ = nullptr;
    Button* close_ = nullptr;
    InputField* field_ = nullptr;
    std::uint32_t playerId_ = 0;
    std::int32_t value_ = 0;
    bool unsettled_ = false;  // changes sent whose run the host has not been told is over
    float sinceChange_ = 0;
    float held_ = 0;
    float sinceRepeat_ = 0;
};

}  // namespace felt
