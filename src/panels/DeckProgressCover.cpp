/*
 * Shows the deck transfer's status line on a strip of its own canvas. The constructor builds the
 * strip disabled; after AddStepTo, Step asks the transfer for its line in each messages phase and
 * shows the canvas just while that line is not empty.
 */
#include "panels/DeckProgressCover.h"

#include "panels/StatusStrip.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Text.h"
#include "registry/SceneManager.h"
#include "session/DeckTransfer.h"

namespace felt {

namespace {
constexpr CanvasScaler kScaler = CanvasScaler::Physical({1280, 720});
}  // namespace

DeckProgressCover::DeckProgressCover(Scene& scene, CanvasSet& canvases, const std::string& style) : scene_(scene) {
    canvas_ = &canvases.Add(kName, kSortOrder, kScaler);
    text_ = &StatusStrip::Build(*canvas_, "DeckProgressStrip", 0.82f, style);
    canvas_->SetEnabled(false);
}

void DeckProgressCover::AddStepTo(Scene& scene) {
    scene.AddStep(StepPhase::Messages, [this](const FrameTime& frame) { Step(frame); });
}

void DeckProgressCover::Step(const FrameTime&) {
    // Looked up anew in each step; if either is absent the line is empty and the strip hides.
    const DeckTransfer* transfer = scene_.Get<DeckTransfer>();
    const SceneManager* registry = scene_.Get<SceneManager>();
    const std::string line =
        transfer != nullptr && registry != nullptr ? transfer->StatusLine(registry->languageSelection) : std::string();
    if (line != text_->text) text_->text = line;
    // Equal means out of step: no line but the canvas enabled, or a line but the canvas disabled.
    if (line.empty() == canvas_->IsEnabled()) canvas_->SetEnabled(!line.empty());
}

bool DeckProgressCover::IsShown() const { return canvas_->IsEnabled(); }

const std::string& DeckProgressCover::Line() const { return text_->text; }

}  // namespace felt
