/*
 * Turns taps on the table tools into player commands and redraws the tools once per frame. The
 * constructor wires the buttons to the click methods, which change the roller's state and then
 * call ShowRoller to bring the widgets in line with it. A roll or a sort leaves through Commands,
 * and the rolled faces are read back from the scene's DiceTray by Step, so no click handler
 * touches the dice view's widgets. Step first follows the player board's canvas, then settles
 * labels, buttons and the die's place, and ends with the score editor and the dice. The roller and
 * the score editor share one spot, so opening either closes the other.
 */
#include "panels/TableToolsPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "audio/AudioManager.h"
#include "commands/Commands.h"
#include "commands/Dice.h"
#include "commands/DiceTray.h"
#include "panels/PlayerBoard.h"
#include "panels/PlayerBoardElement.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr float kTumbleFaceTime = 0.07f;  // seconds each face shows while the dice tumble
constexpr Color kChosen = Color::FromBytes(0x2e, 0x7d, 0x4f, 0xf0);
constexpr Color kNotChosen = Color::FromBytes(0x3a, 0x3a, 0x3a, 0xf0);
}  // namespace

TableToolsPanel::TableToolsPanel(Scene& scene, const TableToolsParts& parts) : scene_(scene), parts_(parts) {
    // The handlers capture this, so the panel must outlive the taps these buttons can still
    // receive.
    parts_.dieButton->onClick = [this] { OnClickDieButton(); };
    parts_.rollButton->onClick = [this] { OnClickRollButton(); };
    parts_.sortButton->onClick = [this] { OnClickSortButton(); };
    parts_.fewerDice->onClick = [this] { ChangeDiceCount(-1); };
    parts_.moreDice->onClick = [this] { ChangeDiceCount(+1); };
    for (std::size_t k = 0; k < parts_.kinds.size(); ++k)
        parts_.kinds[k]->onClick = [this, k] { ChooseSides(Dice::kSides[k]); };
    // The dice view itself must carry a Button, since the result of Get is used without a check.
    parts_.diceView->Get<Button>()->onClick = [this] {
        if (DiceTray* tray = scene_.Get<DiceTray>()) tray->Dismiss();
    };
    scores_ = std::make_unique<ScoreEditor>(scene, parts_.canvas->Root(), TableToolsCanvas::kPopupX,
                                            TableToolsCanvas::kPopupY);
    // The board is looked up once, here: it must be in the scene before this panel is built, or
    // taps on scores open nothing.
    if (PlayerBoard* board = scene.Get<PlayerBoard>())
        board->onScoreTapped = [this](std::uint32_t playerId) { OpenScoreEditor(playerId); };
    // Brings the built widgets to the starting state: roller hidden, count 2, the six-sided kind
    // highlighted.
    ShowRoller();
}

void TableToolsPanel::OpenScoreEditor(std::uint32_t playerId) {
    if (!Commands::GetCommands(scene_)) return;  // a watcher keeps no score
    PlayClick();
    rollerIsShowing = false;
    ShowRoller();
    scores_->Open(playerId);
}

void TableToolsPanel::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::PlayerBoard, [this](const FrameTime& frame) { Step(frame); });
}

void TableToolsPanel::PlayClick() const {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
}

void TableToolsPanel::OnClickDieButton() {
    PlayClick();
    rollerIsShowing = !rollerIsShowing;
    // Closing the roller leaves the score editor alone; only opening it needs the spot.
    if (rollerIsShowing) scores_->Close();
    ShowRoller();
}

void TableToolsPanel::OnClickRollButton() {
    PlayClick();
    // Nothing is returned here; the roller closes whether or not there were commands to send the
    // roll through.
    if (auto commands = Commands::GetCommands(scene_)) commands->CmdRollDice(diceCount, sides);
    rollerIsShowing = false;
    ShowRoller();
}

void TableToolsPanel::OnClickSortButton() {
    PlayClick();
    if (auto commands = Commands::GetCommands(scene_)) commands->CmdSortOwnHand();
}

void TableToolsPanel::ChangeDiceCount(int by) {
    PlayClick();
    // At either limit a tap still clicks but leaves the count as it was.
    diceCount = std::clamp(diceCount + by, Dice::kMinDice, Dice::kMaxDice);
    ShowRoller();
}

void TableToolsPanel::ChooseSides(int chosen) {
    PlayClick();
    // A kind that makes no valid roll with the current count is ignored, and the highlight stays
    // on the old one.
    if (Dice::IsRoll(diceCount, chosen)) sides = chosen;
    ShowRoller();
}

void TableToolsPanel::ShowRoller() {
    parts_.roller->SetActive(rollerIsShowing);
    parts_.diceCount->text = std::to_string(diceCount);
    for (std::size_t k = 0; k < parts_.kinds.size(); ++k)
        if (Image* image = parts_.kinds[k]->Owner().Get<Image>())
            image->color = Dice::kSides[k] == sides ? kChosen : kNotChosen;
}

void TableToolsPanel::ShowLabels() {
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string language = registry ? registry->languageSelection : std::string(Wordings::ENGLISH);
    // Texts are rewritten only when the language differs from the last one written, so a change of
    // language shows at the next Step.
    if (language == language_) return;
    language_ = language;
    parts_.sortLabel->text = Wordings::TranslationOrEnglish(Wordings::SORT_HAND, language);
    parts_.rollLabel->text = Wordings::TranslationOrEnglish(Wordings::ROLL, language);
}

void TableToolsPanel::Step(const FrameTime& frame) {
    const CanvasSet* canvases = scene_.Get<CanvasSet>();
    const Canvas* board = canvases ? canvases->Find(PlayerBoardCanvas::kName) : nullptr;
    parts_.canvas->SetEnabled(board != nullptr && board->IsEnabled());
    // While the board is hidden nothing below runs, so the score editor is not stepped either.
    if (!parts_.canvas->IsEnabled()) return;
    ShowLabels();
    const SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* own = registry ? registry->LocalHand() : nullptr;
    // A hand of fewer than two cards has no order to change.
    parts_.sortButton->Owner().SetActive(own != nullptr && own->size.Get() >= 2);
    // The tools are the players': a phone that watches rolls nothing.
    parts_.dieButton->Owner().SetActive(own != nullptr);
    PlaceDieButton();
    // Losing the own hand hides the die button, which would leave an open roller with nothing to
    // close it.
    if (own == nullptr && rollerIsShowing) {
        rollerIsShowing = false;
        ShowRoller();
    }
    scores_->Step(frame);
    ShowDice(frame.deltaTime);
}

void TableToolsPanel::PlaceDieButton() {
    const std::optional<UiRect> clear = keepClearOf ? keepClearOf() : std::nullopt;
    std::optional<UiRect> under;
    if (clear) {
        const float scale = parts_.canvas->ScaleFactor();
        // The rectangle comes in screen pixels and the die is placed in canvas units: at a scale
        // of 2, 100 pixels become 50 units.
        const UiRect units{clear->x / scale, clear->y / scale, clear->width / scale, clear->height / scale};
        if (!UiRect::Intersect(TableToolsCanvas::DieBesideHeader(parts_.canvas->Size()), units).Empty()) under = units;
    }
    // Placed again only when the choice changes, so that a still screen keeps its layout.
    if (under == dieUnder_) return;
    // dieUnder_ starts empty, so while nothing is in the way the die is not moved and must already
    // stand beside the header.
    dieUnder_ = under;
    RectTransform& die = parts_.dieButton->Owner();
    if (under) {
        TableToolsCanvas::PlaceDieUnder(die, *under);
    } else {
        TableToolsCanvas::PlaceDieBesideHeader(die);
    }
}

void TableToolsPanel::ShowDice(float deltaTime) {
    const DiceTray* tray = scene_.Get<DiceTray>();
    const bool shown = tray != nullptr && tray->Shown();
    parts_.diceView->SetActive(shown);
    if (!shown) return;
    // Relies on Shown() being true only when there is a last roll.
    const DiceTray::Roll& roll = *tray->Last();
    const bool tumbling = tray->Tumbling();
    sinceTumbleFace_ += deltaTime;
    const bool newFace = sinceTumbleFace_ >= kTumbleFaceTime;
    // Resetting to zero drops the remainder, so a slow frame changes the faces once, not several
    // times.
    if (newFace) sinceTumbleFace_ = 0;
    const int count = int(roll.faces.size());
    const float step = TableToolsCanvas::kDieSize + TableToolsCanvas::kDieGap;
    // The view fits the dice it shows, with room for the sum under them.
    const float width = std::max(float(count) * step + TableToolsCanvas::kDieGap, TableToolsCanvas::kMinViewWidth);
    parts_.diceView->SetSizeDelta({width, parts_.diceView->Size().y});
    // Centre of the first die, with the row centred in the view. Two dice: width is max(118, 260)
    // = 260, left is (260 - 108 + 10) / 2 + 22 = 103, and the centres 103 and 157 lie evenly about
    // 130. Six dice: width 334, left 32.
    const float left = (width - float(count) * step + TableToolsCanvas::kDieGap) / 2 + TableToolsCanvas::kDieSize / 2;
    for (int i = 0; i < TableToolsParts::kMaxDice; ++i) {
        RectTransform& die = *parts_.dice[std::size_t(i)];
        die.SetActive(i < count);
        if (i >= count) continue;
        // Tumbling dice hop and show passing faces; at rest they sit in a row with the drawn faces.
        const float t = tray->Age() * 18 + float(i) * 1.7f;
        // The 1.7 offset per die keeps the dice from hopping in step, and the last factor shrinks
        // the hop from 14 units towards 0 as the tumble ends.
        const float hop = tumbling ? std::abs(std::sin(t)) * 14 * (1 - tray->Age() / DiceTray::TUMBLE_TIME) : 0;
        die.SetAnchoredPosition({left + float(i) * step, -(TableToolsCanvas::kDieGap + TableToolsCanvas::kDieSize / 2) + hop});
        Text& face = *parts_.faces[std::size_t(i)];
        if (!tumbling) {
            face.text = std::to_string(roll.faces[std::size_t(i)]);
        } else if (newFace || face.text.empty()) {
            face.text = std::to_string(std::uniform_int_distribution<int>(1, roll.sides)(tumble_));
        }
    }
    // Stays empty while the dice tumble, so the total is not given away early; at rest it reads
    // like "Ann: 2d6 = 7", or "2d6 = 7" when the roller's hand is not found.
    std::string sum;
    if (!tumbling) {
        SceneManager* registry = scene_.Get<SceneManager>();
        const Hand* player = registry ? registry->FindHand(roll.playerId) : nullptr;
        sum = (player ? player->name.Get() + ": " : std::string()) + std::to_string(count) + "d" +
              std::to_string(roll.sides) + " = " + std::to_string(roll.Total());
        if (player) parts_.sum->style.color = PlayerBoardElement::ColorOf(player->color.Get());
    }
    parts_.sum->text = sum;
}

}  // namespace felt
