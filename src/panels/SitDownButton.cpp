/*
 * Offers a seat to a watching phone, deciding anew each frame from the session, the registry and
 * the hands in the world. Step combines SeatIsFree with TableButton's check for covers and passes
 * the result to the button. A tap only asks the session to sit down; the button is not hidden
 * there but goes once Step finds that the offer no longer holds.
 */
#include "panels/SitDownButton.h"

#include <string>

#include "audio/AudioManager.h"
#include "platform/net/NetworkSession.h"
#include "platform/ui/RectTransform.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSet.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
// Above the screen's bottom edge, where the hand's cards would rise; a finger's size and more.
constexpr float kAboveBottom = 24;
constexpr Vec2 kButtonSize{200, 56};
}  // namespace

SitDownButton::SitDownButton(Scene& scene, CanvasSet& canvases, const std::string& style)
    : scene_(scene),
      button_(canvases.Add(kName, kSortOrder, kScaler), "SitDownButton", kButtonSize, 22, style,
              [this] { OnClickSitDownButton(); }) {
    // TableButton stands on the screen's bottom edge by default, so this lifts it by the margin.
    button_.Rect().SetAnchoredPosition({0, kAboveBottom});
}

// The step captures this, so the object must outlive the scene's use of it.
void SitDownButton::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void SitDownButton::OnClickSitDownButton() {
    if (AudioManager* audio = scene_.Get<AudioManager>()) audio->PlayClickSound();
    if (NetworkSession* session = scene_.Get<NetworkSession>()) session->SitDown();
}

bool SitDownButton::SeatIsFree() const {
    const NetworkSession* session = scene_.Get<NetworkSession>();
    SceneManager* registry = scene_.Get<SceneManager>();
    if (session == nullptr || registry == nullptr || !session->IsWatching() || registry->GetBoard() == nullptr)
        return false;
    // Each Hand in the world counts as a taken seat: with a limit of 4, three hands leave the
    // button available and four do not.
    return int(scene_.GetWorld().All<Hand>().size()) < session->PlayerLimit();
}

void SitDownButton::Step(const FrameTime&) {
    const bool shown = SeatIsFree() && !TableButton::TableIsCovered(scene_);
    const SceneManager* registry = scene_.Get<SceneManager>();
    if (registry == nullptr) return;
    button_.Show(shown, registry->cardSelection,
                 Wordings::TranslationOrEnglish(Wordings::SIT_DOWN, registry->languageSelection));
}

bool SitDownButton::IsShown() const { return button_.IsShown(); }

}  // namespace felt
