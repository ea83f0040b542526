#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/math/Angles.h"

namespace felt {

namespace {
constexpr int kMaxGrid = 12;
// How far, in pixels, a cell drawn flat may put a point of the picture from where the
// perspective puts it.
constexpr float kStray = 0.5f;
constexpr int kNearGrid = 16;
// SDL's software renderer draws a textured triangle that covers a large part of the screen wrongly
// (or reads outside the texture), so a large picture is cut into cells of at most this share of
// the view across and up.
constexpr float kLargestCell = 0.25f;
// The largest flat picture, as a share of the surface's pixels.
constexpr float kLargestFlatShare = 1.5f;

// Blends along the bottom and top edges by s, then between them by t: s = t = 0 gives a, s = t = 1
// gives c. Add uses it for positions and texture coordinates alike, before projection, so the two
// stay in step.
template <typename T>
T Bilinear(const T& a, const T& b, const T& c, const T& d, float s, float t) {
    // a bottom left, b bottom right, c top right, d top left
    return (a * (1 - s) + b * s) * (1 - t) + (d * (1 - s) + c * s) * t;
}
}  // namespace

void DrawQueue::Build(const Camera& camera, std::span<const SpriteRenderer* const> sprites,
                      LayerFilter filter, Vec2 surface) {
    items_.clear();
    vertices_.clear();
    projected_ = 0;
    ++builds_;
    const float tanHalf =
        float(Angles::SinDeg(camera.fieldOfView * 0.5) / Angles::CosDeg(camera.fieldOfView * 0.5));
    if (surface.x <= 0 || surface.y <= 0) surface = {float(camera.pixelWidth), float(camera.pixelHeight)};
    const CameraFrame frame{camera.transform.Position(), camera.transform.Rotation().Inverse(), tanHalf,
                            tanHalf * camera.Aspect(), camera.nearClipPlane, surface};
    // Every kept projection was seen by another camera.
    if (!(frame == keptCamera_)) kept_.clear();
    keptCamera_ = frame;
    for (const SpriteRenderer* sprite : sprites) {
        if (sprite == nullptr || !sprite->enabled || !filter.Accepts(sprite->layer)) continue;
        const Pose pose = PoseOf(*sprite);
        Kept& kept = kept_[sprite];
        if (kept.build == 0 || !(kept.pose == pose)) {
            ++projected_;
            const std::size_t first = vertices_.size();
            kept.pose = pose;
            kept.shown = Add(frame, *sprite, pose, kept.item);
            kept.vertices.assign(vertices_.begin() + std::ptrdiff_t(first), vertices_.end());
            vertices_.resize(first);
        }
        kept.build = builds_;
        if (!kept.shown) continue;
        DrawItem item = kept.item;
        item.sprite = sprite;
        item.firstVertex = vertices_.size();
        vertices_.insert(vertices_.end(), kept.vertices.begin(), kept.vertices.end());
        items_.push_back(item);
    }
    std::erase_if(kept_, [&](const auto& entry) { return entry.second.build != builds_; });
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder)
            return a.sprite->sortingOrder < b.sprite->sortingOrder;
        return a.distance > b.distance;
    });
}

DrawQueue::Pose DrawQueue::PoseOf(const SpriteRenderer& sprite) {
    return {sprite.transform.Position(), sprite.transform.Rotation(), sprite.transform.LossyScale(), sprite.size,
            sprite.singleSided, !sprite.texturePath.empty()};
}

std::uint64_t DrawQueue::Fingerprint(const CameraFrame& camera, const Pose& pose) {
    std::uint64_t hash = 0xcbf29ce484222325ull;
    const auto mix = [&](float value) {
        std::uint32_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        hash = (hash ^ bits) * 0x100000001b3ull;
    };
    for (const Vec3& v : {camera.position, pose.position, pose.scale}) {
        mix(v.x);
        mix(v.y);
        mix(v.z);
    }
    for (const Quat& q : {camera.inverseRotation, pose.rotation}) {
        mix(q.x);
        mix(q.y);
        mix(q.z);
        mix(q.w);
    }
    for (const float f : {camera.tanHalfHeight, camera.tanHalfWidth, camera.nearClip, camera.surface.x,
                          camera.surface.y, pose.size.x, pose.size.y, pose.singleSided ? 1.0f : 0.0f,
                          pose.textured ? 1.0f : 0.0f})
        mix(f);
    return hash;
}

bool DrawQueue::Add(const CameraFrame& camera, const SpriteRenderer& sprite, const Pose& pose, DrawItem& item) {
    const Vec3 position = pose.position;
    const Quat rotation = pose.rotation;
    const Vec3 scale = pose.scale;
    // A picture faces -z in its own frame, towards a camera that looks along +z.
    if (pose.singleSided && Vec3::Dot(rotation * Vec3{0, 0, -1}, camera.position - position) <= 0) return false;
    const float hw = pose.size.x * 0.5f, hh = pose.size.y * 0.5f;
    const Vec3 local[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ViewPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {
            camera.inverseRotation * (position + rotation * Vec3::Scale(scale, local[i]) - camera.position),
            uv[i]};
    if (!Finite(corners) || OutsideView(camera, corners)) return false;

    item = {};
    item.sprite = &sprite;
    item.firstVertex = vertices_.size();
    item.distance = Vec3::Distance(position, camera.position);
    item.projection = Fingerprint(camera, pose);
    item.flat = pose.textured && FlatPlaceOf(camera, corners, item.place);
    item.whole = std::all_of(std::begin(corners), std::end(corners),
                             [&](const ViewPoint& p) { return p.view.z >= camera.nearClip; });
    if (item.whole)
        for (int k = 0; k < 4; ++k) item.corners[k] = Project(camera, corners[k]);
    if (item.flat) {
        for (const int k : {0, 1, 2, 0, 2, 3}) vertices_.push_back(Project(camera, corners[k]));
    } else {
        AddGrid(camera, corners);
    }
    item.vertexCount = vertices_.size() - item.firstVertex;
    return item.vertexCount > 0;
}

void DrawQueue::AddGrid(const CameraFrame& camera, const ViewPoint (&corners)[4]) {
    const int n = GridSize(camera, corners);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            ViewPoint cell[4];
            const float s[4] = {float(i) / n, float(i + 1) / n, float(i + 1) / n, float(i) / n};
            const float t[4] = {float(j) / n, float(j) / n, float(j + 1) / n, float(j + 1) / n};
            for (int k = 0; k < 4; ++k)
                cell[k] = {
                    Bilinear(corners[0].view, corners[1].view, corners[2].view, corners[3].view, s[k], t[k]),
                    Bilinear(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv, s[k], t[k])};
            AddCell(camera, cell);
        }
    }
}

bool DrawQueue::FlatPlaceOf(const CameraFrame& camera, const ViewPoint (&corners)[4], FlatPlace& place) {
    // A copy shows a picture as a turned rectangle: the corners must lie in front of the camera
    // and where that rectangle's corners would, within half a pixel.
    constexpr float kTolerance = 0.5f;
    Vec2 p[4];
    for (int k = 0; k < 4; ++k) {
        if (corners[k].view.z < camera.nearClip) return false;
        const Vec2 v = Project(camera, corners[k]).position;
        p[k] = {v.x * camera.surface.x, v.y * camera.surface.y};
    }
    const Vec2 center = (p[0] + p[1] + p[2] + p[3]) * 0.25f;
    const Vec2 across = ((p[1] - p[0]) + (p[2] - p[3])) * 0.5f;  // along the picture's rows
    const Vec2 up = ((p[3] - p[0]) + (p[2] - p[1])) * 0.5f;      // from its bottom to its top
    // Seen from behind, the picture is mirrored; a copy only turns.
    if (across.x * up.y - across.y * up.x >= 0) return false;
    const float width = across.Magnitude(), height = up.Magnitude();
    if (!(width > 0) || !(height > 0)) return false;
    // Its copy is a texture of that size: a picture zoomed far beyond the surface keeps the grid,
    // which draws only what is seen.
    if (width * height > kLargestFlatShare * camera.surface.x * camera.surface.y) return false;
    // Rows go down the surface, so a picture turned clockwise on it has a positive angle.
    const float radians = std::atan2(across.y, across.x);
    const Vec2 u = Vec2{std::cos(radians), std::sin(radians)} * width;
    const Vec2 v = Vec2{std::sin(radians), -std::cos(radians)} * height;
    const Vec2 expected[4] = {center - u * 0.5f - v * 0.5f, center + u * 0.5f - v * 0.5f,
                              center + u * 0.5f + v * 0.5f, center - u * 0.5f + v * 0.5f};
    for (int k = 0; k < 4; ++k)
        if (Vec2::Distance(p[k], expected[k]) > kTolerance) return false;
    place = {center, {width, height}, float(radians * Angles::kDegPerRad)};
    return true;
}

bool DrawQueue::Finite(const ViewPoint (&corners)[4]) {
    // A picture placed at an infinite or undefined point (a broken host can send one) has no
    // place on screen.
    return std::all_of(std::begin(corners), std::end(corners), [](const ViewPoint& p) {
        return std::isfinite(p.view.x) && std::isfinite(p.view.y) && std::isfinite(p.view.z);
    });
}

// True only when all four corners lie beyond the same plane. A picture past a corner of the view,
// with its points outside different planes, is kept, which costs some triangles but loses nothing
// visible. The side tests need positive depths, so the near plane is settled first.
bool DrawQueue::OutsideView(const CameraFrame& camera, const ViewPoint (&corners)[4]) {
    bool allBehind = true, allInFront = true;
    for (const ViewPoint& p : corners) {
        allBehind = allBehind && p.view.z < camera.nearClip;
        allInFront = allInFront && p.view.z >= camera.nearClip;
    }
    if (allBehind) return true;
    if (!allInFront) return false;  // crosses the near plane: let the clipping decide
    const auto allOutside = [&](auto outside) {
        return std::all_of(std::begin(corners), std::end(corners), outside);
    };
    return allOutside([&](const ViewPoint& p) { return p.view.x > p.view.z * camera.tanHalfWidth; }) ||
           allOutside([&](const ViewPoint& p) { return p.view.x < -p.view.z * camera.tanHalfWidth; }) ||
           allOutside([&](const ViewPoint& p) { return p.view.y > p.view.z * camera.tanHalfHeight; }) ||
           allOutside([&](const ViewPoint& p) { return p.view.y < -p.view.z * camera.tanHalfHeight; });
}

int DrawQueue::GridSize(const CameraFrame& camera, const ViewPoint (&corners)[4]) {
    float nearest = corners[0].view.z, farthest = nearest;
    for (const ViewPoint& p : corners) {
        nearest = std::min(nearest, p.view.z);
        farthest = std::max(farthest, p.view.z);
    }
    if (nearest < camera.nearClip) return kNearGrid;
    // Drawn flat, a stretch of L pixels whose depth grows by the share r from end to end has its
    // middle L r / 4 pixels from where the perspective puts it; cut n times across and up, each
    // cell is L / n long and r / n deep: the grid is as fine as keeps L r / (4 n^2) within kStray.
    float extent = 0;
    for (int a = 0; a < 4; ++a)
        for (int b = a + 1; b < 4; ++b) {
            const Vec2 pa = Project(camera, corners[a]).position, pb = Project(camera, corners[b]).position;
            extent = std::max(extent, Vec2::Distance({pa.x * camera.surface.x, pa.y * camera.surface.y},
                                                     {pb.x * camera.surface.x, pb.y * camera.surface.y}));
        }
    const float ratio = farthest / nearest - 1;
    const float forDepth = std::clamp(std::ceil(std::sqrt(extent * ratio / (4 * kStray))), 1.0f, float(kMaxGrid));
    return std::max(int(forDepth), CellsForSize(camera, corners));
}

// Measures the box around the projected corners: a picture 0.6 of the view wide and less high
// needs 0.6 / 0.25 = 2.4, so 3 cells a side.
int DrawQueue::CellsForSize(const CameraFrame& camera, const ViewPoint (&corners)[4]) {
    Vec2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const ViewPoint& p : corners) {
        const Vec2 v = Project(camera, p).position;
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    const float largest = std::max(high.x - low.x, high.y - low.y);
    return int(std::clamp(std::ceil(largest / kLargestCell), 1.0f, float(kMaxGrid)));
}

void DrawQueue::AddCell(const CameraFrame& camera, const ViewPoint (&cell)[4]) {
    // Cut the cell at the near plane, keeping the part in front.
    ViewPoint kept[8];
    // Each of the four edges adds at most two points, its start and its crossing, so eight places
    // are enough.
    int count = 0;
    for (int k = 0; k < 4; ++k) {
        const ViewPoint& a = cell[k];
        const ViewPoint& b = cell[(k + 1) % 4];
        const bool aIn = a.view.z >= camera.nearClip, bIn = b.view.z >= camera.nearClip;
        if (aIn) kept[count++] = a;
        if (aIn != bIn) {
            // The ends lie on different sides, so the divisor is never zero. With the plane at 1
            // and depths 0.5 and 2.5, f is 0.25.
            const float f = (camera.nearClip - a.view.z) / (b.view.z - a.view.z);
            kept[count++] = {a.view + (b.view - a.view) * f, a.uv + (b.uv - a.uv) * f};
        }
    }
    // A fan from the first point: four points give two triangles, five give three, and an empty
    // cell gives none.
    for (int k = 1; k + 1 < count; ++k) {
        vertices_.push_back(Project(camera, kept[0]));
        vertices_.push_back(Project(camera, kept[k]));
        vertices_.push_back(Project(camera, kept[k + 1]));
    }
}

// At depth 4 with tanHalfWidth 0.5 the right edge is at x = 2, so x = 1 lands at 0.75. The minus
// sign turns y over, as the viewport counts down from the top.
DrawVertex DrawQueue::Project(const CameraFrame& camera, const ViewPoint& point) {
    const Vec3& v = point.view;
    return {
        {0.5f + 0.5f * v.x / (v.z * camera.tanHalfWidth), 0.5f - 0.5f * v.y / (v.z * camera.tanHalfHeight)},
        point.uv};
}

}  // namespace felt
