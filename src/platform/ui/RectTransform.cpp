/*
 * Works out each element's rectangle from its parent's and keeps it until something it depends on
 * changes. Setters write their field and mark the element dirty, the mark runs down to its
 * descendants, and the next call to Rect climbs through the dirty parents and recomputes on the
 * way back. Under a parent with a VerticalLayoutGroup a child's place also depends on its
 * siblings, so there a change to one marks them all. Parents share ownership of their children,
 * while the pointer back to the parent is raw and has to be cleared when the two separate.
 */
#include "platform/ui/RectTransform.h"

#include <algorithm>

#include "platform/ui/Canvas.h"
#include "platform/ui/VerticalLayoutGroup.h"

namespace felt {

RectTransform::RectTransform(std::string name_) : name(std::move(name_)) {}

// A child held elsewhere by a shared pointer can outlive this element and must not keep a dangling
// parent pointer.
RectTransform::~RectTransform() {
    for (auto& child : children_) child->parent_ = nullptr;
}

// With position 10, size 100 and pivot 0.25 the upper offset is 10 + 75 = 85 and the lower one 10
// - 25 = -15.
Vec2 RectTransform::OffsetMax() const {
    return anchoredPosition_ + Vec2{sizeDelta_.x * (1 - pivot_.x), sizeDelta_.y * (1 - pivot_.y)};
}

void RectTransform::SetAnchorMin(Vec2 value) {
    anchorMin_ = value;
    MarkDirty();
}

void RectTransform::SetAnchorMax(Vec2 value) {
    anchorMax_ = value;
    MarkDirty();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    MarkDirty();
}

void RectTransform::SetPivot(Vec2 value) {
    pivot_ = value;
    MarkDirty();
}

void RectTransform::SetAnchoredPosition(Vec2 value) {
    anchoredPosition_ = value;
    MarkDirty();
}

void RectTransform::SetSizeDelta(Vec2 value) {
    sizeDelta_ = value;
    MarkDirty();
}

void RectTransform::SetOffsetMin(Vec2 value) {
    // The upper-right corner stays where it is.
    const Vec2 move = value - OffsetMin();
    sizeDelta_ -= move;
    // With pivot 0.5, a move of 10 takes 10 off the size and adds 5 to the position, so the upper
    // offset gains 5 and loses 5.
    anchoredPosition_ += Vec2{move.x * (1 - pivot_.x), move.y * (1 - pivot_.y)};
    MarkDirty();
}

void RectTransform::SetOffsetMax(Vec2 value) {
    // The lower-left corner stays where it is.
    const Vec2 move = value - OffsetMax();
    sizeDelta_ += move;
    anchoredPosition_ += Vec2{move.x * pivot_.x, move.y * pivot_.y};
    MarkDirty();
}

void RectTransform::SetMaxSize(Vec2 value) {
    maxSize_ = value;
    MarkDirty();
}

void RectTransform::StretchToParent() {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    anchoredPosition_ = {0, 0};
    sizeDelta_ = {0, 0};
    MarkDirty();
}

void RectTransform::Place(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 anchoredPosition, Vec2 sizeDelta) {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
    pivot_ = pivot;
    anchoredPosition_ = anchoredPosition;
    sizeDelta_ = sizeDelta;
    MarkDirty();
}

const UiRect& RectTransform::Rect() const {
    if (dirty_) {
        // This also brings the parent up to date, which keeps the rule MarkSubtreeDirty relies on:
        // no clean element under a dirty parent.
        rect_ = ComputeRect();
        dirty_ = false;
    }
    return rect_;
}

UiRect RectTransform::ParentRect() const {
    if (parent_ != nullptr) return parent_->Rect();
    if (canvas_ != nullptr) return {0, 0, canvas_->Size().x, canvas_->Size().y};
    return {};
}

UiRect RectTransform::ComputeRect() const {
    const UiRect parent = ParentRect();
    const Vec2 lo{parent.x + anchorMin_.x * parent.width, parent.y + anchorMin_.y * parent.height};
    const Vec2 hi{parent.x + anchorMax_.x * parent.width, parent.y + anchorMax_.y * parent.height};
    // Anchors 0 and 1 on a parent 400 wide with a size delta of -20 give 380. With equal anchors
    // the span is 0 and the size delta is the size itself.
    Vec2 size = hi - lo + sizeDelta_;
    if (maxSize_.x > 0) size.x = std::min(size.x, maxSize_.x);
    if (maxSize_.y > 0) size.y = std::min(size.y, maxSize_.y);
    // The rectangle's own pivot lands on this point plus the anchored position. If the 380 above
    // is cut to 300 with pivot 0.5, the point is 200 and the left edge 200 - 150 = 50, still
    // centred.
    const Vec2 reference = lo + Vec2{(hi.x - lo.x) * pivot_.x, (hi.y - lo.y) * pivot_.y};
    UiRect rect{reference.x + anchoredPosition_.x - pivot_.x * size.x,
                reference.y + anchoredPosition_.y - pivot_.y * size.y, size.x, size.y};

    const VerticalLayoutGroup* stack = parent_ != nullptr ? parent_->Get<VerticalLayoutGroup>() : nullptr;
    // An inactive child keeps its free placement, as it takes no room in the stack.
    if (stack == nullptr || !active_) return rect;
    // In a stack the parent places its children: each below the active ones before it.
    const LayoutPadding pad = stack->Padding();
    // The y axis points up, so the stack counts down from the top: with a top of 500, padding 10
    // and spacing 5, a first child 40 high starts at 490 and the second at 445.
    float top = parent.Top() - pad.top;
    for (const auto& sibling : parent_->children_) {
        if (sibling.get() == this) break;
        if (!sibling->active_) continue;
        // The height comes from the sibling's fields, so the siblings need not be laid out first.
        const float span = (sibling->anchorMax_.y - sibling->anchorMin_.y) * parent.height;
        top -= span + sibling->sizeDelta_.y + stack->Spacing();
    }
    // Only the height survives from the free vertical placement; anchored y has no effect in a
    // stack.
    rect.y = top - rect.height;
    if (stack->ControlChildWidth()) {
        rect.x = parent.x + pad.left;
        rect.width = parent.width - pad.left - pad.right;
    }
    return rect;
}

// The siblings are marked even if this element was dirty already, since they may have been laid
// out since.
void RectTransform::MarkDirty() {
    MarkSubtreeDirty();
    // Siblings in a stack move with this one's size and activity.
    if (parent_ != nullptr && parent_->Get<VerticalLayoutGroup>() != nullptr) parent_->MarkChildrenDirty();
}

void RectTransform::MarkSubtreeDirty() {
    // A clean element has a clean parent, so a dirty one has only dirty children.
    if (dirty_) return;
    dirty_ = true;
    MarkChildrenDirty();
}

void RectTransform::MarkChildrenDirty() {
    for (auto& child : children_) child->MarkSubtreeDirty();
}

RectTransform& RectTransform::AddChild(std::string childName) {
    auto child = std::make_shared<RectTransform>(std::move(childName));
    RectTransform& added = *child;
    Adopt(std::move(child));
    return added;
}

// The child must have no parent yet, as it is not taken out of an earlier one. Its parent is set
// before MarkDirty, which needs it to reach the siblings in a stack.
void RectTransform::Adopt(std::shared_ptr<RectTransform> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    children_.back()->MarkDirty();
}

// The copy is finished before it joins the tree, so the original may be this element or one of its
// ancestors without the copy containing itself.
RectTransform& RectTransform::Instantiate(const RectTransform& original) {
    auto copy = original.Clone();
    RectTransform& added = *copy;
    Adopt(std::move(copy));
    return added;
}

// Copying is field by field, so a new field has to be added here as well. Components are attached
// before the children exist and while the copy has no parent.
std::shared_ptr<RectTransform> RectTransform::Clone() const {
    auto copy = std::make_shared<RectTransform>(name);
    copy->label = label;
    copy->clipsChildren = clipsChildren;
    copy->anchorMin_ = anchorMin_;
    copy->anchorMax_ = anchorMax_;
    copy->pivot_ = pivot_;
    copy->anchoredPosition_ = anchoredPosition_;
    copy->sizeDelta_ = sizeDelta_;
    copy->maxSize_ = maxSize_;
    copy->active_ = active_;
    for (const auto& component : components_) copy->Attach(component->Clone());
    for (const auto& child : children_) copy->Adopt(child->Clone());
    return copy;
}

// Only the first child with a matching name is followed: for "list/row", a second "list" is not
// searched when the first has no "row".
RectTransform* RectTransform::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name != head) continue;
        if (slash == std::string_view::npos) return child.get();
        return child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

std::size_t RectTransform::SiblingIndex() const {
    if (parent_ == nullptr) return 0;
    const auto& siblings = parent_->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    return std::size_t(it - siblings.begin());
}

void RectTransform::SetSiblingIndex(std::size_t index) {
    if (parent_ == nullptr) return;
    auto& siblings = parent_->children_;
    const std::size_t from = SiblingIndex();
    // This second reference keeps the element alive while it is out of the list.
    auto self = siblings[from];
    siblings.erase(siblings.begin() + std::ptrdiff_t(from));
    // The index counts places after the removal: moving A to 1 in A B C gives B A C, and too large
    // an index puts it last.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + std::ptrdiff_t(index), std::move(self));
    if (parent_->Get<VerticalLayoutGroup>() != nullptr) parent_->MarkChildrenDirty();
}

void RectTransform::Destroy() {
    if (parent_ == nullptr) return;
    // Kept because parent_ is cleared before the remaining siblings are marked.
    RectTransform* parent = parent_;
    auto& siblings = parent->children_;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& s) { return s.get() == this; });
    if (it == siblings.end()) return;
    // Keep this element alive until it is fully out of the tree.
    const std::shared_ptr<RectTransform> self = *it;
    siblings.erase(it);
    parent_ = nullptr;
    MarkSubtreeDirty();
    if (parent->Get<VerticalLayoutGroup>() != nullptr) parent->MarkChildrenDirty();
}

void RectTransform::DestroyChildren() {
    // Moving the list out keeps the children alive until each is cut loose, and the tree is
    // already empty by the time they are released.
    auto children = std::move(children_);
    children_.clear();
    for (auto& child : children) {
        child->parent_ = nullptr;
        child->MarkSubtreeDirty();
    }
}

void RectTransform::SetActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    MarkDirty();
}

bool RectTransform::ActiveInHierarchy() const {
    for (const RectTransform* e = this; e != nullptr; e = e->parent_)
        if (!e->active_) return false;
    return true;
}

Canvas* RectTransform::GetCanvas() const {
    const RectTransform* e = this;
    while (e->parent_ != nullptr) e = e->parent_;
    return e->canvas_;
}

// The owner is set and the component listed before Attached runs, so Get can already find it
// there.
void RectTransform::Attach(std::unique_ptr<UiComponent> component) {
    component->owner_ = this;
    components_.push_back(std::move(component));
    components_.back()->Attached();
}

}  // namespace felt
