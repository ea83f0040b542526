/*
 * Keeps a score in value_ and sends changes to it in runs: CmdSetScore carries a value,
 * CmdScoreSettled ends the run. Presses, held repeats and typed numbers all meet in SetValue,
 * which bounds the value, sends it and marks the run unsettled. Step drives the repeats, ends the
 * run after a quiet time and, with no run open, copies the hand's score back into value_. During a
 * run value_ is therefore the editor's own and may be ahead of the hand's.
 */
#include "panels/ScoreEditor.h"

#include <algorithm>
#include <charconv>

#include "audio/AudioManager.h"
#include "commands/Commands.h"
#include "panels/PlayerBoardElement.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"

namespace felt {

namespace {
constexpr Vec2 kTopLeft{0, 1};
constexpr Color kPanelColor = Color::FromBytes(0x1c, 0x1c, 0x1c);
constexpr Color kButtonColor = Color::FromBytes(0x3a, 0x3a, 0x3a, 0xf0);
constexpr float kPad = 10, kButton = 44, kGap = 6, kNameHeight = kButton;

// Callers measure y downwards from the parent's top edge, while the canvas counts upwards, hence
// the minus.
void PlaceTopLeft(RectTransform& rect, float x, float y, Vec2 size) { rect.Place(kTopLeft, kTopLeft, kTopLeft, {x, -y}, size); }

TextStyle Style(float size, TextAnchor alignment = TextAnchor::MiddleCenter) {
    TextStyle style;
    style.fontSize = size;
    style.alignment = alignment;
    style.bold = true;
    style.wrap = false;
    style.richText = false;
    return style;
}

Button& AddButton(RectTransform& parent, const char* name, const char* label, float x, float y) {
    RectTransform& rect = parent.AddChild(name);
    PlaceTopLeft(rect, x, y, {kButton, kButton});
    rect.Add<Image>("", kButtonColor);
    Button& button = rect.Add<Button>();
    RectTransform& text = rect.AddChild("Label");
    text.StretchToParent();
    text.Add<Text>(label, Style(26));
    return button;
}
}  // namespace

ScoreEditor::ScoreEditor(Scene& scene, RectTransform& root, float x, float y) : scene_(scene) {
    const float fieldWidth = 96;
    // The lower row sets the width: 10 + 44 + 6 + 96 + 6 + 44 + 10 = 216.
    const float width = kPad + kButton + kGap + fieldWidth + kGap + kButton + kPad;
    RectTransform& panel = root.AddChild("ScoreEditor");
    PlaceTopLeft(panel, x, y, {width, kPad + kNameHeight + kGap + kButton + kPad});
    panel.Add<Image>("", kPanelColor);
    RectTransform& name = panel.AddChild("Name");
    // The name gets 216 - 20 - 44 = 152 units from x 10, so it ends at 162, exactly where the
    // close button begins.
    PlaceTopLeft(name, kPad, kPad, {width - 2 * kPad - kNameHeight, kNameHeight});
    name_ = &name.Add<Text>("", Style(16, TextAnchor::MiddleLeft));
    close_ = &AddButton(panel, "Close", "\u00D7", width - kPad - kNameHeight, kPad);
    close_->Owner().SetSizeDelta({kNameHeight, kNameHeight});
    const float row = kPad + kNameHeight + kGap;
    minus_ = &AddButton(panel, "Minus", "\u2212", kPad, row);
    RectTransform& field = panel.AddChild("Value");
    PlaceTopLeft(field, kPad + kButton + kGap, row, {fieldWidth, kButton});
    field.Add<Image>("", Color::FromBytes(0xf4, 0xf1, 0xe8));
    field_ = &field.Add<InputField>();
    field_->style = Style(22);
    field_->style.color = Color::FromBytes(0x20, 0x20, 0x20);
    field_->characterLimit = 6;
    plus_ = &AddButton(panel, "Plus", "+", kPad + kButton + kGap + fieldWidth + kGap, row);
    // The first step comes with the press itself; holding on repeats it (Step).
    minus_->onPointerDown = [this] { Change(-1); };
    plus_->onPointerDown = [this] { Change(+1); };
    close_->onClick = [this] {
        if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
        Close();
    };
    // A typed number counts only if the whole text parses: "12a", "+5" and an empty text leave the
    // score as it was.
    field_->onEndEdit = [this](const std::string& typed) {
        std::int32_t typedValue = 0;
        const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), typedValue);
        if (error == std::errc{} && end == typed.data() + typed.size()) SetValue(typedValue);
        ShowValue();
    };
    panel.SetActive(false);
    panel_ = &panel;
}

bool ScoreEditor::IsOpen() const { return panel_->ActiveSelf(); }

void ScoreEditor::Open(std::uint32_t playerId) {
    // The old player's run must end before playerId_ changes, because Settle sends that id.
    if (IsOpen() && playerId != playerId_) Settle();
    SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->FindHand(playerId) : nullptr;
    if (hand == nullptr) return;
    playerId_ = playerId;
    value_ = hand->score.Get();
    name_->text = hand->name.Get();
    name_->style.color = PlayerBoardElement::ColorOf(hand->color.Get());
    panel_->SetActive(true);
    ShowValue();
}

// Settling comes with the closing because Step does nothing while the panel is hidden, so its
// quiet time could not end the run later.
void ScoreEditor::Close() {
    Settle();
    panel_->SetActive(false);
}

void ScoreEditor::Change(std::int32_t by) { SetValue(value_ + by); }

void ScoreEditor::SetValue(std::int32_t value) {
    const std::int32_t bounded = std::clamp(value, Hand::MIN_SCORE, Hand::MAX_SCORE);
    // An attempt that changes nothing, such as a press at the upper bound, still restarts the
    // quiet time.
    sinceChange_ = 0;
    // With no run open, an unchanged value sends nothing and opens no run. The field is still
    // rewritten, since the number typed may have been cut to the bound.
    if (bounded == value_ && !unsettled_) {
        ShowValue();
        return;
    }
    value_ = bounded;
    if (auto commands = Commands::GetCommands(scene_)) commands->CmdSetScore(playerId_, value_);
    unsettled_ = true;
    ShowValue();
}

// The flag makes this harmless to call at any time: a run is reported once, and a call without an
// open run does nothing.
void ScoreEditor::Settle() {
    if (!unsettled_) return;
    unsettled_ = false;
    if (auto commands = Commands::GetCommands(scene_)) commands->CmdScoreSettled(playerId_);
}

void ScoreEditor::ShowValue() {
    // A focused field is left alone, so that a refresh does not overwrite what the player is
    // typing.
    if (!field_->IsFocused()) field_->SetText(std::to_string(value_));
}

void ScoreEditor::Repeat(float deltaTime) {
    // Minus wins if both buttons are held. Letting go of both clears the two timers, so the next
    // press waits out the full delay again.
    const int direction = minus_->IsPressed() ? -1 : plus_->IsPressed() ? 1 : 0;
    if (direction == 0) {
        held_ = sinceRepeat_ = 0;
        return;
    }
    held_ += deltaTime;
    if (held_ < REPEAT_DELAY) return;
    sinceRepeat_ += deltaTime;
    // A long frame catches up on its steps: 0.2 s gathered gives two steps of 0.08 s and leaves
    // 0.04 s for the next frame.
    while (sinceRepeat_ >= REPEAT_TIME) {
        sinceRepeat_ -= REPEAT_TIME;
        Change(direction);
    }
}

void ScoreEditor::Step(const FrameTime& frame) {
    if (!IsOpen()) return;
    SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* hand = registry ? registry->FindHand(playerId_) : nullptr;
    // The player's hand is gone, so the run is dropped here; Close would send CmdScoreSettled for
    // a player who can no longer be found.
    if (hand == nullptr) {
        unsettled_ = false;
        panel_->SetActive(false);
        return;
    }
    Repeat(frame.deltaTime);
    // A held button or a focused field keeps the run open however long it lasts, and also keeps
    // the hand's score from replacing value_ meanwhile.
    const bool pressed = minus_->IsPressed() || plus_->IsPressed() || field_->IsFocused();
    sinceChange_ += frame.deltaTime;
    if (unsettled_ && !pressed && sinceChange_ >= SETTLE_TIME) Settle();
    // Between runs, the editor follows the score as the host keeps it (another phone may change it).
    if (!unsettled_ && !pressed && hand->score.Get() != value_) {
        value_ = hand->score.Get();
        ShowValue();
    }
}

}  // namespace felt
