// Turns the sprites of a frame into what the camera sees: each enabled sprite whose side faces
// the camera (for single-sided ones) and that lies in front of it becomes triangles in viewport
// coordinates, cut at the near plane and split into a grid when it is seen at a slant so that the
// picture keeps its perspective. The queue is sorted as the pictures are drawn: by drawing order,
// then farthest first. Pure arithmetic, no drawing: the renderer and the tests read it.
#pragma once

#include <span>
#include <vector>

#include "platform/render/DrawItem.h"
#include "platform/render/LayerFilter.h"
#include "platform/scene/Camera.h"

namespace felt {

class DrawQueue {
  public:
    void Build(const Camera& camera, std::span<const SpriteRenderer* const> sprites,
               LayerFilter filter = LayerFilter::Everything());

    const std::vector<DrawItem>& Items() const { return items_; }
    const std::vector<DrawVertex>& Vertices() const { return vertices_; }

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
    };

    void Add(const CameraFrame& camera, const SpriteRenderer& sprite);
    static bool Finite(const ViewPoint (&corners)[4]);
    static bool OutsideView(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    static int GridSize(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    static int CellsForSize(const CameraFrame& camera, const ViewPoint (&corners)[4]);
    void AddCell(const CameraFrame& camera, const ViewPoint (&cell)[4]);
    static DrawVertex Project(const CameraFrame& camera, const ViewPoint& point);

    std::vector<DrawItem> items_;
    std::vector<DrawVertex> vertices_;
};

}  // namespace felt
