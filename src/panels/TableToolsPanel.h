// The table tools on this phone: the sort button beside the own hand, the die button with its
// roller, and the last roll in the middle of the board. The buttons send the player's commands
// (the host sorts, the host rolls); the view only shows what the host's broadcast put on the
// phone's DiceTray: the dice tumble for DiceTray::TUMBLE_TIME, then show their faces and sum until
// the next roll or a tap. A tap on a score of the player board opens the score's editor, which
// takes the roller's place. The canvas shows while the player board's does, that is, in a game.
// The die button keeps clear of the quit button, which another canvas scaled otherwise places:
// on an upright phone the header leaves no room beside it, and the die stands under the X.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <random>

#include "panels/ScoreEditor.h"
#include "panels/TableToolsCanvas.h"
#include "platform/scene/FrameTime.h"
#include "platform/ui/UiRect.h"

namespace felt {

class Scene;

class TableToolsPanel {
  public:
    TableToolsPanel(Scene& scene, const TableToolsParts& parts);
    TableToolsPanel(const TableToolsPanel&) = delete;
    TableToolsPanel& operator=(const TableToolsPanel&) = delete;

    void AddStepTo(Scene& scene);
    void Step(const FrameTime& frame);

    int diceCount = 2;
    int sides = 6;
    bool rollerIsShowing = false;

    void OnClickDieButton();
    void OnClickRollButton();
    void OnClickSortButton();
    void ChangeDiceCount(int by);
    void ChooseSides(int chosen);

    // The screen rectangle (pixels, origin at the lower left) the die button must not cover, when
    // it is shown: the quit button's.
    std::function<std::optional<UiRect>()> keepClearOf;

    // Opens the editor of that player's score (a tap on the score in his entry).
    void OpenScoreEditor(std::uint32_t playerId);

    const TableToolsParts& Parts() const { return parts_; }
    ScoreEditor& Scores() { return *scores_; }

  private:
    void PlayClick() const;
    void ShowRoller();
    void ShowLabels();
    void ShowDice(float deltaTime);
    void PlaceDieButton();

    Scene& scene_;
    TableToolsParts parts_;
    std::unique_ptr<ScoreEditor> scores_;
    std::minstd_rand tumble_;  // the faces shown while dice tumble: looks only, never a result
    float sinceTumbleFace_ = 0;
    std::string language_;
    std::optional<UiRect> dieUnder_;  // in canvas units, while the die stands under it
};

}  // namespace felt
