/*
 * Moves each sprite's four corners into the camera's frame, drops what cannot be seen and turns
 * the rest into triangles projected onto the viewport. Build runs the pass: it empties both lists,
 * hands each accepted sprite to Add, then sorts the items. Add picks a grid for the picture, and
 * AddCell clips each cell at the near plane before Project divides by depth; with a positive near
 * distance, that order keeps the division off points at or behind the camera. Items point at the
 * caller's sprites and index the vertex list, so they hold only until those sprites go or Build
 * runs again.
 */
#include "platform/render/DrawQueue.h"

#include <algorithm>
#include <cmath>

#include "platform/math/Angles.h"

namespace felt {

namespace {
constexpr int kMaxGrid = 12;
constexpr int kNearGrid = 16;
// SDL's software renderer draws a textured triangle that covers a large part of the screen wrongly
// (or reads outside the texture), so a large picture is cut into cells of at most this share of
// the view across and up.
constexpr float kLargestCell = 0.25f;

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
                      LayerFilter filter) {
    items_.clear();
    vertices_.clear();
    // The field of view is the full vertical angle in degrees: 90 gives a tangent of about 1, a
    // view that reaches as far up as it is deep.
    const float tanHalf =
        float(Angles::SinDeg(camera.fieldOfView * 0.5) / Angles::CosDeg(camera.fieldOfView * 0.5));
    const CameraFrame frame{camera.transform.Position(), camera.transform.Rotation().Inverse(), tanHalf,
                            tanHalf * camera.Aspect(), camera.nearClipPlane};
    for (const SpriteRenderer* sprite : sprites)
        if (sprite != nullptr && sprite->enabled && filter.Accepts(sprite->layer)) Add(frame, *sprite);
    // Only the items move; their triangles stay where Add put them and are found through
    // firstVertex. Sprites equal in order and distance keep the order in which the caller gave
    // them.
    std::stable_sort(items_.begin(), items_.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.sprite->sortingOrder != b.sprite->sortingOrder)
            return a.sprite->sortingOrder < b.sprite->sortingOrder;
        return a.distance > b.distance;
    });
}

void DrawQueue::Add(const CameraFrame& camera, const SpriteRenderer& sprite) {
    const Vec3 position = sprite.transform.Position();
    const Quat rotation = sprite.transform.Rotation();
    const Vec3 scale = sprite.transform.LossyScale();
    // A picture faces -z in its own frame, towards a camera that looks along +z.
    if (sprite.singleSided && Vec3::Dot(rotation * Vec3{0, 0, -1}, camera.position - position) <= 0) return;
    const float hw = sprite.size.x * 0.5f, hh = sprite.size.y * 0.5f;
    const Vec3 local[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    // The texture's v runs downwards, so the bottom corners get 1. The corners follow the a, b, c,
    // d order of Bilinear.
    const Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    ViewPoint corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {
            camera.inverseRotation * (position + rotation * Vec3::Scale(scale, local[i]) - camera.position),
            uv[i]};
    // Finite has to come first: an undefined depth fails both near-plane comparisons in
    // OutsideView, which would then let the picture through to the grid arithmetic.
    if (!Finite(corners) || OutsideView(camera, corners)) return;

    DrawItem item{&sprite, vertices_.size(), 0, Vec3::Distance(position, camera.position)};
    const int n = GridSize(camera, corners);
    for (int j = 0; j < n; ++j) {
        for (int i = 0; i < n; ++i) {
            ViewPoint cell[4];
            // The right edge of one cell and the left edge of the next come from the same
            // division, so neighbours share their corners exactly and no gap opens between them.
            const float s[4] = {float(i) / n, float(i + 1) / n, float(i + 1) / n, float(i) / n};
            const float t[4] = {float(j) / n, float(j) / n, float(j + 1) / n, float(j + 1) / n};
            for (int k = 0; k < 4; ++k)
                cell[k] = {
                    Bilinear(corners[0].view, corners[1].view, corners[2].view, corners[3].view, s[k], t[k]),
                    Bilinear(corners[0].uv, corners[1].uv, corners[2].uv, corners[3].uv, s[k], t[k])};
            AddCell(camera, cell);
        }
    }
    item.vertexCount = vertices_.size() - item.firstVertex;
    if (item.vertexCount > 0) items_.push_back(item);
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

// Takes the finer of two grids, one for slant and one for size. Depths from 4 to 5 give a ratio of
// 0.25 and so 10 cells a side; a ratio of 0.01 still gives 2. A picture that crosses the near
// plane gets the fixed grid, as its corners cannot all be projected to measure it.
int DrawQueue::GridSize(const CameraFrame& camera, const ViewPoint (&corners)[4]) {
    float nearest = corners[0].view.z, farthest = nearest;
    for (const ViewPoint& p : corners) {
        nearest = std::min(nearest, p.view.z);
        farthest = std::max(farthest, p.view.z);
    }
    if (nearest < camera.nearClip) return kNearGrid;
    // Drawn flat, a slanted picture bends at its diagonal by about the depth ratio.
    const float ratio = farthest / nearest - 1;
    const float forDepth = ratio < 0.002f ? 1.0f : std::clamp(std::ceil(ratio * 40), 2.0f, float(kMaxGrid));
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
