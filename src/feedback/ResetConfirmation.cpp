/*
 * Builds a modal question once, at construction, and afterwards only enables and disables its
 * canvas. Show fills in the texts and clears the tick; from then on the buttons drive it: Yes
 * sends commands and closes, No just closes, and the box flips resetScoresToo and rewrites its own
 * label. Step has to be run regularly, since it closes the question when the commands are no
 * longer available. In a scene without a CanvasSet nothing is built and Show does nothing.
 */
#include "feedback/ResetConfirmation.h"

#include <string>

#include "audio/AudioManager.h"
#include "commands/Commands.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr int kSortOrder = 35;  // over the deck menu, under the quit popup
// The player board's units: the panel fits the shorter side of the narrowest screen.
constexpr Vec2 kReference{1280, 720};
constexpr float kButtonHeight = 48;
// The height comes to 190 units. Build repeats these numbers when it places the rows, the box from
// 58 to 106 and Yes and No from 118 to 166 below the top edge, so a change here has to be made
// there too.
constexpr Vec2 kPanelSize{340, 12 + 34 + 3 * 12 + 2 * kButtonHeight + 12};
constexpr Color kPanelColor = Color::FromBytes(0x1c, 0x1c, 0x1c, 0xf0);
constexpr Color kButtonColor = Color::FromBytes(0x3a, 0x3a, 0x3a, 0xff);

TextStyle Style(float size) {
    TextStyle style;
    style.fontSize = size;
    style.alignment = TextAnchor::MiddleCenter;
    style.bold = true;
    style.wrap = false;
    return style;
}

std::string Say(std::string_view wording, std::string_view language) {
    return Wordings::TranslationOrEnglish(wording, language);
}
}  // namespace

ResetConfirmation::ResetConfirmation(Scene& scene) : scene_(scene) {
    if (scene.Get<CanvasSet>() != nullptr) Build();
}

void ResetConfirmation::Build() {
    const CanvasScaler scaler = CanvasScaler::Physical(kReference);
    canvas_ = &scene_.Get<CanvasSet>()->Add(std::string(kCanvasName), kSortOrder, scaler);
    RectTransform& backdrop = canvas_->Root().AddChild("Backdrop");
    backdrop.StretchToParent();
    backdrop.Add<Image>("", Color::FromBytes(0, 0, 0, 0x60));
    RectTransform& panel = canvas_->Root().AddChild("ResetConfirmation");
    panel.Place({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPanelSize);
    panel.Add<Image>("", kPanelColor);
    RectTransform& question = panel.AddChild("Question");
    question.Place({0, 1}, {1, 1}, {0.5f, 1}, {0, -12}, {0, 34});
    question_ = &question.Add<Text>("", Style(20));
    // The box is an ordinary button; only its label is kept, because a tick is shown by rewriting
    // that text.
    box_ = AddButton(panel, "ScoresBox", 0, 12 + 34 + 12, kPanelSize.x - 40, &ResetConfirmation::OnClickScoresBox)
               .Find("Label")
               ->Get<Text>();
    const float buttons = 12 + 34 + 12 + kButtonHeight + 12;
    // Centred at -80 and 80 and 130 wide, the two buttons span -145 to -15 and 15 to 145, which
    // leaves 30 units between them.
    yes_ = AddButton(panel, "YesButton", -80, buttons, 130, &ResetConfirmation::OnClickYes).Find("Label")->Get<Text>();
    no_ = AddButton(panel, "NoButton", 80, buttons, 130, &ResetConfirmation::OnClickNo).Find("Label")->Get<Text>();
    panel_ = &panel;
    canvas_->SetEnabled(false);
}

// `y` counts downwards from the panel's top edge to the button's, hence the minus sign below. The
// click captures `this`, so this object must stay at its address for as long as the button can be
// pressed.
RectTransform& ResetConfirmation::AddButton(RectTransform& panel, const char* name, float x, float y, float width,
                                            void (ResetConfirmation::*click)()) {
    RectTransform& button = panel.AddChild(name);
    button.Place({0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {x, -y}, {width, kButtonHeight});
    button.Add<Image>("", kButtonColor);
    button.Add<Button>([this, click] { (this->*click)(); });
    RectTransform& label = button.AddChild("Label");
    label.StretchToParent();
    label.Add<Text>("", Style(16));
    return button;
}

void ResetConfirmation::Show(std::string_view language) {
    if (canvas_ == nullptr) return;
    // Kept as a view and read again by ShowBox at each tick, so the characters behind it must
    // outlive the question.
    language_ = language;
    resetScoresToo = false;
    question_->text = Say(Wordings::RESET_QUESTION, language);
    yes_->text = Say(Wordings::YES, language);
    no_->text = Say(Wordings::NO, language);
    ShowBox();
    canvas_->SetEnabled(true);
}

bool ResetConfirmation::IsShown() const { return canvas_ != nullptr && canvas_->IsEnabled(); }

void ResetConfirmation::Step() {
    if (IsShown() && !Commands::GetCommands(scene_)) canvas_->SetEnabled(false);
}

void ResetConfirmation::ShowBox() {
    box_->text = std::string(resetScoresToo ? "\u2611 " : "\u2610 ") + Say(Wordings::RESET_SCORES_TOO, language_);
}

void ResetConfirmation::OnClickScoresBox() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    resetScoresToo = !resetScoresToo;
    ShowBox();
}

void ResetConfirmation::OnClickYes() {
    if (auto commands = Commands::GetCommands(scene_)) {
        // The history entry is sent before the reset, and the scores last. Without commands
        // nothing is sent, yet the question still closes.
        commands->CmdPlaySoundOnAllClient(std::int32_t(Constants::SoundType::SlideCard));
        commands->CmdResetGameHistory(commands->HandId());
        commands->CmdResetGame();
        if (resetScoresToo) commands->CmdResetScores();
    }
    if (canvas_ != nullptr) canvas_->SetEnabled(false);
}

void ResetConfirmation::OnClickNo() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    if (canvas_ != nullptr) canvas_->SetEnabled(false);
}

// Compares the whole label, so the box is found only with its tick mark and the space before its
// words. The question has no child named Label and is passed over.
RectTransform* ResetConfirmation::ButtonLabelled(std::string_view text) const {
    if (panel_ == nullptr) return nullptr;
    for (std::size_t i = 0; i < panel_->ChildCount(); ++i) {
        RectTransform& button = panel_->Child(i);
        const RectTransform* label = button.Find("Label");
        if (label != nullptr && label->Get<Text>()->text == text) return &button;
    }
    return nullptr;
}

}  // namespace felt
