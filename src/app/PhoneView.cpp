#include "app/PhoneView.h"

#include "app/ShufflePictures.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SecondaryCamera.h"
#include "registry/SceneManager.h"
#include "table/Constants.h"
#include "table/TableCamera.h"
#include "table/TableView.h"

namespace felt {

namespace {
// Behind the board, seen only past its edges.
constexpr Color kClearColor = Color::FromBytes(12, 16, 14);
}  // namespace

PhoneView::PhoneView(Scene& scene) : scene_(scene) {
    camera_ = scene.Get<Camera>();
    if (camera_ == nullptr) camera_ = &scene.Emplace<Camera>();
    secondary_ = scene.Get<SecondaryCamera>();
    if (secondary_ == nullptr) secondary_ = &scene.Emplace<SecondaryCamera>();
    if (scene.Get<TableBlur>() == nullptr) scene.Provide<TableBlur>(scene.Emplace<ShufflePictures>(scene));
}

void PhoneView::FitScreen(int width, int height) const {
    camera_->pixelWidth = width;
    camera_->pixelHeight = height;
    secondary_->pixelWidth = width;
    secondary_->pixelHeight = height;
    const float z = TableCamera::SetCamera(*camera_);
    if (SceneManager* registry = scene_.Get<SceneManager>()) registry->zCamera = z;
}

DrawOptions PhoneView::Options() const {
    DrawOptions options;
    options.clearColor = kClearColor;
    const SceneManager* registry = scene_.Get<SceneManager>();
    const bool postProcessing = registry != nullptr && registry->postProcessingSelection == "Enabled";
    options.blurBackground = secondary_->enabled && postProcessing;
    options.backgroundLayer = Constants::BACKGROUND_LAYER;
    return options;
}

std::vector<const SpriteRenderer*> PhoneView::Sprites() const {
    std::vector<const SpriteRenderer*> sprites;
    TableView::CollectSprites(scene_.GetWorld(), sprites);
    return sprites;
}

std::vector<ColliderBody> PhoneView::Colliders() const {
    std::vector<ColliderBody> bodies;
    TableView::CollectColliders(scene_.GetWorld(), bodies);
    return bodies;
}

void PhoneView::Draw(Renderer& renderer, FrameDrawer& drawer) const {
    const auto sprites = Sprites();
    drawer.Draw(renderer, *camera_, sprites, Options());
}

}  // namespace felt
