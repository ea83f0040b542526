#include "panels/DeckProgressCover.h"

#include "panels/PanelPictures.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/DeckTransfer.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
constexpr float kSideMargin = 10;
}  // namespace

DeckProgressCover::DeckProgressCover(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    const PanelPictures::Size size = PanelPictures::SizeOf(PanelPictures::Kind::MessageStrip);
    RectTransform& strip = canvas_->Root().AddChild("DeckProgressStrip");
    // Its own width where the screen is wide enough, the screen's less a margin where not.
    strip.Place({0, 0.82f}, {1, 0.82f}, {0.5f, 0.5f}, {}, {-2 * kSideMargin, size.height});
    strip.SetMaxSize({size.width, 0});
    strip.Add<Image>(PanelPictures::PathOf(PanelPictures::Kind::MessageStrip, style)).raycastTarget = false;
    RectTransform& line = strip.AddChild("Text");
    line.StretchToParent();
    TextStyle textStyle;
    textStyle.fontSize = 20;
    textStyle.bold = true;
    textStyle.alignment = TextAnchor::MiddleCenter;
    text_ = &line.Add<Text>("", textStyle);
    canvas_->SetEnabled(false);
}

void DeckProgressCover::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void DeckProgressCover::Step(const FrameTime&) {
    const DeckTransfer* transfer = scene_.Get<DeckTransfer>();
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string line =
        transfer != nullptr && registry != nullptr ? transfer->StatusLine(registry->languageSelection) : std::string();
    if (line != text_->text) text_->text = line;
    if (line.empty() == canvas_->IsEnabled()) canvas_->SetEnabled(!line.empty());
}

bool DeckProgressCover::IsShown() const { return canvas_->IsEnabled(); }

const std::string& DeckProgressCover::Line() const { return text_->text; }

}  // namespace felt
