#include "app/PhoneView.h"

#include <cmath>

#include "feedback/AddCard.h"
#include "feedback/Shadow.h"
#include "feedback/Target.h"
#include "menus/UIManager.h"
#include "platform/math/Angles.h"
#include "platform/math/Fingerprint.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SecondaryCamera.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/LookPainter.h"
#include "platform/ui/UiDrawer.h"
#include "registry/SceneManager.h"
#include "table/Constants.h"
#include "table/Hand.h"
#include "table/TableCamera.h"
#include "table/TableView.h"

namespace felt {

namespace {
// Behind the board, seen only past its edges.
constexpr Color kClearColor = Color::FromBytes(12, 16, 14);
// Width in pixels of the base card pictures; the copies are twice and half as wide. A copy is
// taken once the base one would be drawn more than 15 % larger or 45 % smaller.
constexpr float kBasePictureWidth = 250;
constexpr float kLargerThanBase = 1.15f;
constexpr float kSmallerThanBase = 0.55f;
}  // namespace

PhoneView::PhoneView(Scene& scene) : scene_(scene), carried_(std::make_unique<FrameDrawer>()) {
    camera_ = scene.Get<Camera>();
    if (camera_ == nullptr) camera_ = &scene.Emplace<Camera>();
    secondary_ = scene.Get<SecondaryCamera>();
    if (secondary_ == nullptr) secondary_ = &scene.Emplace<SecondaryCamera>();
}

PhoneView::~PhoneView() = default;

void PhoneView::FitScreen(int width, int height, float dpi) const {
    ScreenDensity* density = scene_.Get<ScreenDensity>();
    if (density == nullptr) density = &scene_.Emplace<ScreenDensity>();
    density->dpi = dpi;
    camera_->pixelWidth = width;
    camera_->pixelHeight = height;
    secondary_->pixelWidth = width;
    secondary_->pixelHeight = height;
    if (CanvasSet* canvases = scene_.Get<CanvasSet>()) canvases->SetScreenSize(width, height, density->dpi);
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
    // The menus' tabs, windows and background, while the menus are loaded.
    if (const UIManager* menus = scene_.Get<UIManager>()) menus->CollectSprites(sprites);
    // The drag feedback of this phone, drawn while shown.
    if (const Target* target = scene_.Get<Target>()) sprites.push_back(&target->renderer);
    if (const AddCard* indicator = scene_.Get<AddCard>()) sprites.push_back(&indicator->renderer);
    return sprites;
}

std::vector<const SpriteRenderer*> PhoneView::CarriedSprites() const {
    const Shadow* shadow = scene_.Get<Shadow>();
    if (shadow == nullptr || !shadow->IsShown()) return {};
    return shadow->Sprites();
}

std::vector<ColliderBody> PhoneView::Colliders() const {
    std::vector<ColliderBody> bodies;
    TableView::CollectColliders(scene_.GetWorld(), bodies);
    return bodies;
}

std::string_view PhoneView::CardPictureCopy() const {
    // A hand card lies in the table plane, as far from the camera as the zoom.
    const float distance = std::abs(camera_->transform.localPosition.z);
    const float tanHalf =
        float(Angles::SinDeg(camera_->fieldOfView * 0.5) / Angles::CosDeg(camera_->fieldOfView * 0.5));
    if (distance <= 0 || tanHalf <= 0) return {};
    const float pixelsPerUnit = float(camera_->pixelHeight) / (2 * distance * tanHalf);
    // An upright phone draws its hand's cards larger than their usual width.
    const SceneManager* registry = scene_.Get<SceneManager>();
    const Hand* own = registry ? registry->LocalHand() : nullptr;
    const float handCard = Constants::CARD_WIDTH * (own ? own->cardScale : 1) * pixelsPerUnit / kBasePictureWidth;
    if (handCard > kLargerThanBase) return "@2x";
    if (handCard < kSmallerThanBase) return "@0.5x";
    return {};
}

void PhoneView::Draw(Renderer& renderer, FrameDrawer& drawer) const {
    renderer.UsePictureCopies(CardPictureCopy());
    const auto sprites = Sprites();
    const auto carried = CarriedSprites();
    // On a surface that still shows the last frame, a card dragged over a still table changes
    // the frame only where it was and is.
    const bool kept = renderer.KeepsLastFrame();
    const SDL_Rect reach = kept ? carried_->Reach(renderer, *camera_, carried) : SDL_Rect{};
    const SDL_Rect* changedWithin = kept ? &reach : nullptr;
    const CanvasSet* canvases = scene_.Get<CanvasSet>();
    if (canvases == nullptr) {
        drawer.Draw(renderer, *camera_, sprites, Options(), nullptr, changedWithin);
    } else {
        // The canvases go over the table as the frame's overlay, so that those that look as in the
        // last frame stay in its kept bottom with the table at rest.
        const UiDrawer interface(*canvases, renderer.Height());
        drawer.Draw(renderer, *camera_, sprites, Options(), &interface, changedWithin);
        interface.EndFrame(renderer);
    }
    if (!carried.empty()) carried_->DrawOver(renderer, *camera_, carried);
    renderer.Unclip();
}

namespace {
// What the frame drawer reads of each sprite.
void AddSprites(Fingerprint& print, const std::vector<const SpriteRenderer*>& sprites) {
    print.Add(std::uint64_t(sprites.size()));
    for (const SpriteRenderer* sprite : sprites) {
        if (sprite == nullptr || !sprite->enabled) {
            print.Add(std::uint64_t(0));
            continue;
        }
        print.Add(sprite->transform.Position());
        print.Add(sprite->transform.Rotation());
        print.Add(sprite->transform.LossyScale());
        print.Add(std::string_view(sprite->texturePath));
        print.Add(sprite->color);
        print.Add(sprite->size);
        print.Add(std::uint64_t(std::uint32_t(sprite->sortingOrder)) << 32 | std::uint32_t(sprite->layer) << 1 |
                  std::uint64_t(sprite->singleSided));
    }
}
}  // namespace

// Reads what Draw reads, in the same order: whatever Draw comes to read must be added here too.
std::uint64_t PhoneView::Signature() const {
    Fingerprint print;
    const Camera& camera = *camera_;
    print.Add(camera.transform.Position());
    print.Add(camera.transform.Rotation());
    print.Add(camera.fieldOfView);
    print.Add(camera.nearClipPlane);
    print.Add(std::uint64_t(camera.pixelWidth) << 32 | std::uint32_t(camera.pixelHeight));
    const DrawOptions options = Options();
    print.Add(options.clearColor);
    print.Add(std::uint64_t(options.blurBackground));
    print.Add(std::uint64_t(std::uint32_t(options.backgroundLayer)) << 32 | std::uint32_t(options.blurDivisor));
    print.Add(CardPictureCopy());
    AddSprites(print, Sprites());
    if (const CanvasSet* canvases = scene_.Get<CanvasSet>())
        for (const Canvas* canvas : canvases->InDrawOrder()) {
            LookPainter look(*canvas, canvases->Shaper(), camera.pixelHeight);
            look.PaintTree(canvas->Root());
            print.Add(look.Sum());
        }
    // The carried card, over the interface.
    AddSprites(print, CarriedSprites());
    return print.Value();
}

}  // namespace felt
