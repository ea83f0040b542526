/*
 * Works the colour out afresh on each call and stores nothing, so a colour that changes at the
 * table shows the next time a caller asks.
 */
#include "feedback/PlayerColor.h"

#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Hand.h"
#include "ui/Wordings.h"

namespace felt {

Color PlayerColor::Of(const Scene& scene) {
    const SceneManager* registry = scene.Get<SceneManager>();
    if (registry == nullptr) return Color::White();
    const Hand* own = registry->LocalHand();
    // An empty colour on the hand counts as none yet.
    const std::string& name = own != nullptr && !own->color.Get().empty() ? own->color.Get() : registry->colorSelection;
    const auto code = Wordings::Translation(name, "Hexadecimal");
    return Color::ParseHtml(code.value_or("")).value_or(Color::White());
}

}  // namespace felt
