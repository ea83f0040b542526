#include "panels/UndoChip.h"

#include "commands/UndoOffer.h"
#include "panels/LogsManager.h"
#include "panels/TableButton.h"
#include "platform/input/PhoneInput.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/RectTransform.h"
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

UndoChip::UndoChip(Scene& scene, CanvasSet& canvases, const std::string& style)
    : scene_(scene), canvas_(canvases.Add(kName, kSortOrder, kScaler)),
      chip_(canvas_, "UndoChip", kChipSize, 20, style, [this] { OnClick(); }) {}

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
    // The chip would stand over the deck menu's buttons or a popup's question; the offer lasts on
    // and the chip comes back when they close.
    const bool shown = offer.Offered().has_value() && !TableButton::TableIsCovered(scene_);
    const SceneManager* registry = scene_.Get<SceneManager>();
    chip_.Show(shown, registry ? registry->cardSelection : std::string(),
               Wordings::TranslationOrEnglish(Wordings::UNDO, Language()));
    if (!shown) return;
    const Vec2 size = canvas_.Size();
    const Hand* hand = registry ? registry->LocalHand() : nullptr;
    const float scale = (hand ? hand->cardScale : 1) * (size.y > size.x ? kUprightWidening : 1);
    const Vec2 place{0, size.x * kHandRise * scale + kAboveHand};
    if (chip_.Rect().AnchoredPosition() != place) chip_.Rect().SetAnchoredPosition(place);
}

bool UndoChip::IsShown() const { return chip_.IsShown(); }

}  // namespace felt
