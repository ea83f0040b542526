// Turns the sprites of a frame into what the camera sees: each enabled sprite whose side faces
// the camera (for single-sided ones) and that lies in front of it becomes triangles in viewport
// coordinates, cut at the near plane and split into a grid when it is seen at a slant so that the
// picture keeps its perspective. A textured sprite that lands on the surface as a rectangle is
// marked flat with its place in pixels, to be drawn as one copy. The queue is sorted as the
// pictures are drawn: by drawing order, then farthest first. A sprite whose pose, size and
// camera are as in the last build keeps its triangles from then (a table at rest is not cut up
// again). Pure arithmetic, no drawing: the renderer and the tests read it.
#pragma once

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/render/LayerFilter.h"
#include "platform/scene/Camera.h"

namespace felt {

class DrawQueue {
  public:
    // `surface`: the pixel size of what is drawn into (the camera's pixel size when zero).
    void Build(const Camera& camera, std::span<const SpriteRenderer* const> sprites,
               LayerFilter filter = LayerFilter::Everything(), Vec2 surface = {});

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }
    // How many sprites of the last build were projected afresh (the others were kept).
    std::size_t Projected() const { return projected_; }

  private:
    struct ViewPoint {
        Vec3 view;  // in the camera's frame
        Vec2 uv;
    };
    struct CameraFrame {
        Vec3 position;
        Quat inverseRotation;
        float tanHalfHeight;
        float tanHalfWidth;
        float nearClip;
        Vec2 surface;
        bool operator==(const CameraFrame&) const = default;
    };
    // What a sprite's triangles follow from, besides the camera.
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        Vec2 size;
        bool singleSided = false;
        bool textured = false;
        bool operator==(const Pose&) const = default;
    };
    struct Kept {
        Pose pose;
        bool shown = false;
        DrawItem item;
        std::vector<DrawVertex> vertices;
        std::uint64_t build = 0;
    };

    static Pose PoseOf(const SpriteRenderer& sprite);
    // The sprite's triangles appended to vertices_, and its item (none when it is not seen).
    bool Add(const CameraFrame& camera, const SpriteRenderer& sprite, const Pose& pose, DrawItem& item);
    void AddGrid(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    static bool Finite(const ViewPoint (&corners)[4]);
    static bool OutsideView(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    static int GridSize(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    static int CellsForSize(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    // The rectangle the corners form on the surface, when they form one within half a pixel.
    static bool FlatPlaceOf(const CameraFrame& camera, const ViewPoint (&corners)[4], FlatPlace& place);
    void AddCell(const CameraFrame& camera, const ViewPoint (&cell)[4]);
    static DrawVertex Project(const CameraFrame& camera, const ViewPoint& point);
    static std::uint64_t Fingerprint(const CameraFrame& camera, const Pose& pose);

    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
    std::unordered_map<const SpriteRenderer*, Kept> kept_;
    CameraFrame keptCamera_{};
    std::uint64_t builds_ = 0;
    std::size_t projected_ = 0;
};

}  // namespace felt
