// One element of an interface canvas: a rectangle placed against its parent's by anchors (where
// its corners hang on the parent, 0..1), a pivot, an anchored position and a size delta, the
// same model the canvases' sizes are given in. Elements form a tree owned by their canvas; child
// order is drawing order (later children are drawn above). Each element carries a name, a kind
// label read by raycasts ("hand"), an active flag and its components.
//
// The rectangle in canvas units is computed when it is asked for and kept until an input of the
// layout changes (own fields, a parent's rectangle, the screen size, or a sibling in a vertical
// layout), so a still interface costs no layout work.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/ui/UiComponent.h"
#include "platform/ui/UiRect.h"

namespace felt {

class Canvas;

class RectTransform : public std::enable_shared_from_this<RectTransform> {
  public:
    explicit RectTransform(std::string name = {});
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    ~RectTransform();

    std::string name;
    std::string label;          // kind label answered by raycasts; an element with one is hit
    bool clipsChildren = false;  // children are drawn and hit only inside this rectangle

    // Placement against the parent.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    // The lower-left and upper-right corners' distances from their anchors.
    Vec2 OffsetMin() const { return anchoredPosition_ - Vec2{sizeDelta_.x * pivot_.x, sizeDelta_.y * pivot_.y}; }
    Vec2 OffsetMax() const;
    void SetAnchorMin(Vec2 value);
    void SetAnchorMax(Vec2 value);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 value);
    void SetAnchoredPosition(Vec2 value);
    void SetSizeDelta(Vec2 value);
    void SetOffsetMin(Vec2 value);
    void SetOffsetMax(Vec2 value);
    // Anchors on the parent's corners and no offsets: the element covers its parent.
    void StretchToParent();
    // Sets every placement field at once: anchors, pivot, position and size delta.
    void Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta);

    // The largest the rectangle grows when its anchors stretch it (0: no bound on that axis); a
    // bounded side shrinks about the pivot. So a panel may span a narrow screen yet keep its own
    // width on a wide one.
    Vec2 MaxSize() const { return maxSize_; }
    void SetMaxSize(Vec2 value);

    // Tells the layout that something it reads changed (a layout component's settings).
    void Relayout() { MarkDirty(); }

    // The rectangle in canvas units (origin at the canvas's lower left).
    const UiRect& Rect() const;
    Vec2 Size() const { return Rect().Size(); }

    // The tree.
    RectTransform* Parent() const { return parent_; }
    std::size_t ChildCount() const { return children_.size(); }
    RectTransform& Child(std::size_t index) const { return *children_.at(index); }
    RectTransform& AddChild(std::string childName = {});
    // A deep copy of `original` (fields, components, children) added as the last child: the way
    // lists are filled from a template.
    RectTransform& Instantiate(const RectTransform& original);
    // The direct child with that name, or a path of names separated by '/'; none when missing.
    RectTransform* Find(std::string_view path) const;
    std::size_t SiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    // Takes the element out of its parent; it is freed once nothing holds it any more (an event
    // being delivered to it keeps it alive until the handler returns).
    void Destroy();
    void DestroyChildren();
    // A detached deep copy, usable as a template kept outside every canvas.
    std::shared_ptr<RectTransform> Clone() const;

    void SetActive(bool active);
    bool ActiveSelf() const { return active_; }
    bool ActiveInHierarchy() const;
    // The canvas this element belongs to, or none for a detached tree.
    Canvas* GetCanvas() const;

    // Components.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component));
        return added;
    }
    template <typename T>
    T* Get() const {
        for (const auto& component : components_)
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<UiComponent>>& Components() const { return components_; }

  private:
    friend class Canvas;

    void Attach(std::unique_ptr<UiComponent> component);
    void Adopt(std::shared_ptr<RectTransform> child);
    void MarkDirty();
    void MarkSubtreeDirty();
    void MarkChildrenDirty();
    UiRect ComputeRect() const;
    UiRect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_;
    Vec2 sizeDelta_{100, 100};
    Vec2 maxSize_;
    bool active_ = true;

    RectTransform* parent_ = nullptr;
    Canvas* canvas_ = nullptr;  // set on a canvas's root only
    std::vector<std::shared_ptr<RectTransform>> children_;
    std::vector<std::unique_ptr<UiComponent>> components_;

    mutable UiRect rect_;
    mutable bool dirty_ = true;
};

}  // namespace felt
