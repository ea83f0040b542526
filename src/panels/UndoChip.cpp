#include "panels/UndoChip.h"

#include "audio/ButtonHighlighter.h"
#include "commands/UndoOffer.h"
#include "feedback/DeckMenu.h"
#include "input/PlayerBoardFace.h"
#include "input/ScreenCovers.h"
#include "panels/LogsManager.h"
#include "panels/PanelPictures.h"
#include "platform/input/PhoneInput.h"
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
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
// The hand's cards rise from the screen's bottom by a share of the table's width in view: an
// eighth of the screen's width on a wide screen, which shows 24 units of table; an upright one
// shows 21.2 and draws the cards larger (the hand's card scale). The chip sits just above them.
constexpr float kHandRise = 0.125f;
constexpr float kUprightWidening = 24.0f / 21.2f;
constexpr float kAboveHand = 12;
constexpr Vec2 kChipSize{130, 44};
}  // namespace

UndoChip::UndoChip(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    RectTransform& chip = canvas_->Root().AddChild("UndoChip");
    chip.Place({0.5f, 0}, {0.5f, 0}, {0.5f, 0}, {0, kAboveHand}, kChipSize);
    chip_ = &chip;
    picture_ = &chip.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style));
    chip.Add<Button>([this] { OnClick(); });
    RectTransform& highlight = chip.AddChild(ButtonHighlighter::kHighlightName);
    highlight.StretchToParent();
    highlight.Add<Image>(std::string(PanelPictures::BUTTON_HIGHLIGHT)).raycastTarget = false;
    chip.Add<ButtonHighlighter>();
    RectTransform& line = chip.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = 20;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    textStyle.richText = false;
    label_ = &line.Add<Text>("", textStyle);
    canvas_->SetEnabled(false);
}

void UndoChip::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

std::string UndoChip::Language() const {
    const SceneManager* registry = scene_.Get<SceneManager>();
    return registry ? registry->languageSelection : "English";
}

void UndoChip::OnClick() {
    UndoOffer::Of(scene_).TakeBack();
}

void UndoChip::Step(const FrameTime&) {
    UndoOffer& offer = UndoOffer::Of(scene_);
    const PhoneInput* input = scene_.Get<PhoneInput>();
    if (input != nullptr && input->Frame().HasKey(Key::Undo)) offer.TakeBack();
    if (offer.TakeRefusal())
        LogsManager::DisplayLogInGame(scene_,
                                      Wordings::TranslationOrEnglish(Wordings::CARD_MOVED_SINCE, Language()));
    const bool shown = offer.Offered().has_value() && !TableIsCovered();
    canvas_->SetEnabled(shown);
    if (!shown) return;
    const Vec2 size = canvas_->Size();
    const SceneManager* manager = scene_.Get<SceneManager>();
    const Hand* hand = manager ? manager->LocalHand() : nullptr;
    const float scale = (hand ? hand->cardScale : 1) * (size.y > size.x ? kUprightWidening : 1);
    const Vec2 place{0, size.x * kHandRise * scale + kAboveHand};
    if (chip_->AnchoredPosition() != place) chip_->SetAnchoredPosition(place);
    if (const SceneManager* registry = scene_.Get<SceneManager>())
        picture_->sprite = PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, registry->cardSelection);
    const std::string label = Wordings::TranslationOrEnglish(Wordings::UNDO, Language());
    if (label_->text != label) label_->text = label;
}

bool UndoChip::TableIsCovered() const {
    // The chip would stand over the deck menu's buttons or a popup's question; the offer lasts on
    // and the chip comes back when they close.
    const DeckMenu* menu = scene_.Get<DeckMenu>();
    const PlayerBoardFace* board = scene_.Get<PlayerBoardFace>();
    const ScreenCovers* covers = scene_.Get<ScreenCovers>();
    return (menu != nullptr && menu->open) || (board != nullptr && board->HistoryIsShowing()) ||
           (covers != nullptr && covers->AnyPopupShown());
}

bool UndoChip::IsShown() const {
    return canvas_->IsEnabled();
}

}  // namespace felt
