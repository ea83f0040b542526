#include "feedback/DeckMenu.h"

#include <string>

#include "audio/AudioManager.h"
#include "commands/Commands.h"
#include "feedback/ResetConfirmation.h"
#include "platform/math/Angles.h"
#include "platform/math/Vec2.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "table/Constants.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
using SoundType = Constants::SoundType;

// Above the table and the player board, below the popups.
constexpr int kSortOrder = 30;
constexpr Vec2 kReference{800, 400};
constexpr Vec2 kPanelSize{320, 200};
constexpr Vec2 kButtonSize{136, 56};
constexpr float kScreenMargin = 4;
constexpr float kLabelSize = 20;
// Room left between a label and its button's edges.
constexpr float kLabelMargin = 12;
constexpr Color kLabelColor = Color::FromBytes(40, 32, 20);

// A word too long for its button at the usual size (French "Réinitialiser") is set smaller
// rather than broken over two lines.
void FitOnOneLine(Text& label) {
    // The size goes back to normal before measuring, because the label may still be shrunk from
    // the previous language.
    label.style.fontSize = kLabelSize;
    const float room = kButtonSize.x - kLabelMargin;
    const float width = label.PreferredWidth();
    // The room is 136 - 12 = 124 units, so a word measuring 155 at size 20 is set at 20 * 124 /
    // 155 = 16.
    if (width > room) label.style.fontSize = kLabelSize * room / width;
}
}  // namespace

DeckMenu::DeckMenu(Scene& scene) : scene_(scene) {
    if (scene.Get<CanvasSet>() != nullptr) BuildCanvas();
    // Gives the labels wording until the player's language is applied.
    InitializeText("English");
}

void DeckMenu::BuildCanvas() {
    // Its units are twice the other canvases': its labels are legible on half as small a screen.
    const CanvasScaler scaler = CanvasScaler::Physical(kReference, CanvasScaler::kLegibleShorterSideDp / 2);
    canvas_ = &scene_.Get<CanvasSet>()->Add(std::string(kCanvasName), kSortOrder, scaler);
    RectTransform& panel = canvas_->Root().AddChild("DeckMenuImage");
    // Its own size where the screen has room, narrower on the densest upright phones.
    panel.Place({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * kScreenMargin, -2 * kScreenMargin});
    panel.SetMaxSize(kPanelSize);
    panel.Add<Image>("UI/DeckMenu/Background");
    deckMenuImage = &panel;
    shuffleButtonLabel = &AddButton("ShuffleButton", {-74, 2}, &DeckMenu::OnClickShuffleButton);
    flipButtonLabel = &AddButton("FlipButton", {74, 2}, &DeckMenu::OnClickFlipButton);
    resetButtonLabel = &AddButton("ResetButton", {-74, -62}, &DeckMenu::OnClickResetButton);
    closeButtonLabel = &AddButton("CloseButton", {74, -62}, &DeckMenu::OnClickCloseButton);
    SetShown(false);
}

Text& DeckMenu::AddButton(std::string_view name, Vec2 centre, void (DeckMenu::*click)()) {
    RectTransform& button = deckMenuImage->AddChild(std::string(name));
    // Placed as parts of the panel, so that they narrow with it.
    const Vec2 middle{0.5f + centre.x / kPanelSize.x, 0.5f + centre.y / kPanelSize.y};
    const Vec2 half{kButtonSize.x / kPanelSize.x / 2, kButtonSize.y / kPanelSize.y / 2};
    button.Place(middle - half, middle + half, {0.5f, 0.5f}, {0, 0}, {0, 0});
    button.Add<Image>("UI/DeckMenu/Button");
    button.Add<Button>([this, click] { (this->*click)(); });
    RectTransform& label = button.AddChild("Label");
    label.StretchToParent();
    TextStyle style;
    style.fontSize = kLabelSize;
    style.color = kLabelColor;
    style.alignment = TextAnchor::MiddleCenter;
    style.bold = true;
    return label.Add<Text>("", style);
}

void DeckMenu::InitializeText(std::string_view language) {
    if (canvas_ == nullptr) return;
    shuffleButtonLabel->text = Wordings::TranslationOrEnglish(Wordings::SHUFFLE, language);
    flipButtonLabel->text = Wordings::TranslationOrEnglish(Wordings::FLIP, language);
    resetButtonLabel->text = Wordings::TranslationOrEnglish(Wordings::RESET, language);
    closeButtonLabel->text = Wordings::TranslationOrEnglish(Wordings::CLOSE, language);
    for (Text* label : {shuffleButtonLabel, flipButtonLabel, resetButtonLabel, closeButtonLabel})
        FitOnOneLine(*label);
}

void DeckMenu::SetShown(bool shown) {
    if (canvas_ == nullptr) return;
    canvas_->SetEnabled(shown);
    deckMenuImage->SetActive(shown);
}

// Compares with the text currently shown, so the caller must pass the word in the language last
// given to InitializeText. If two labels read the same, the first child wins.
RectTransform* DeckMenu::ButtonLabelled(std::string_view text) const {
    if (canvas_ == nullptr) return nullptr;
    for (std::size_t i = 0; i < deckMenuImage->ChildCount(); ++i) {
        RectTransform& button = deckMenuImage->Child(i);
        const RectTransform* label = button.Find("Label");
        if (label != nullptr && label->Get<Text>()->text == text) return &button;
    }
    return nullptr;
}

Vec3 DeckMenu::CameraTarget(Vec3 deck, const Camera& camera, float zCamera) const {
    const Vec3 open = Constants::HAND_POSITION_ON_DECK_OPEN;
    const float width = float(camera.pixelWidth), height = float(camera.pixelHeight);
    if (width <= 0 || height <= 0) return {deck.x, deck.y, open.z};
    // Where on the screen the deck is to show, as shares of it from the lower left.
    Vec2 spot{0.5f, 0.5f};
    if (canvas_ != nullptr) {
        const float scale = canvas_->ScaleFactor();
        const float left = deckMenuImage->Rect().x * scale, below = deckMenuImage->Rect().y * scale;
        spot = left >= below ? Vec2{left / 2 / width, 0.5f} : Vec2{0.5f, below / 2 / height};
    }
    // The camera looks straight down on the table while the menu is open (the hand is folded).
    const float distance = -(open.z + zCamera);
    const float halfHeight =
        distance * float(Angles::SinDeg(camera.fieldOfView / 2) / Angles::CosDeg(camera.fieldOfView / 2));
    const float halfWidth = halfHeight * width / height;
    return {deck.x - (2 * spot.x - 1) * halfWidth, deck.y - (2 * spot.y - 1) * halfHeight, open.z};
}

void DeckMenu::Show() {
    open = true;
    SetShown(true);
}

void DeckMenu::SendAndClose(Constants::SoundType sound, void (Commands::*history)(std::uint32_t),
                            void (Commands::*action)()) {
    // Without a Commands object nothing is sent, yet the menu still closes.
    if (auto commands = Commands::GetCommands(scene_)) {
        commands->CmdPlaySoundOnAllClient(std::int32_t(sound));
        ((*commands).*history)(commands->HandId());
        ((*commands).*action)();
    }
    OnClickCloseButtonWithoutSound();
}

void DeckMenu::OnClickFlipButton() {
    SendAndClose(SoundType::FlipDeck, &Commands::CmdFlipDeckHistory, &Commands::CmdFlipDeck);
}

void DeckMenu::OnClickShuffleButton() {
    SendAndClose(SoundType::ShuffleDeck, &Commands::CmdShuffleDeckHistory, &Commands::CmdShuffleDeck);
}

// A reset gathers every card: it asks first, and asks whether the scores go too.
void DeckMenu::OnClickResetButton() {
    OnClickCloseButtonWithoutSound();
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (ResetConfirmation* confirmation = scene_.Get<ResetConfirmation>())
        confirmation->Show(registry ? registry->languageSelection : std::string(Wordings::ENGLISH));
}

void DeckMenu::OnClickCloseButton() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    OnClickCloseButtonWithoutSound();
}

// Kept apart from the click so that SendAndClose can close the menu without adding a click to the
// action's own sound.
void DeckMenu::OnClickCloseButtonWithoutSound() {
    SetShown(false);
    open = false;
}

}  // namespace felt
