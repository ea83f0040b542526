/*
 * Resolves the tint afresh on each call, falling back to white when the registry is absent or no
 * colour code can be parsed.
 */
#include "feedback/PlayerColor.h"

#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "ui/Wordings.h"

namespace felt {

Color PlayerColor::Of(const Scene& scene) {
    const SceneManager* registry = scene.Get<SceneManager>();
    if (registry == nullptr) return Color::White();
    const auto code = Wordings::Translation(registry->colorSelection, "Hexadecimal");
    return Color::ParseHtml(code.value_or("")).value_or(Color::White());
}

}  // namespace felt
