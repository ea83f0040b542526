// One element under a point, as a canvas's "raycast all" reports it: the element and its kind
// label. The element is valid for the frame it was found in.
#pragma once

#include <string>

namespace felt {

class RectTransform;

struct RaycastResult {
    RectTransform* element = nullptr;
    const std::string* label = nullptr;

    const std::string& Label() const { return *label; }
};

}  // namespace felt
