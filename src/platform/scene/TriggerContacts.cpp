/*
 * Turns per-frame box overlap tests into enter and exit calls by comparing a fresh list with the
 * one kept from the last Update.
 */
#include "platform/scene/TriggerContacts.h"

#include <algorithm>

#include "platform/scene/Physics2D.h"

namespace felt {

void TriggerContacts::Update(const ColliderBody& trigger, std::span<const ColliderBody> others,
                             const Contact& onEnter, const Contact& onExit) {
    std::vector<Touching> now;
    // A null or disabled trigger leaves the new list empty, so every remembered contact ends
    // below.
    const bool active = trigger.collider != nullptr && trigger.collider->enabled;
    for (const ColliderBody& other : others) {
        if (!active || other.collider == trigger.collider) continue;
        if (Physics2D::Overlaps(trigger, other)) now.push_back({other.objectId, std::string(other.tag)});
    }
    const auto contains = [](const std::vector<Touching>& list, const Touching& t) {
        return std::find(list.begin(), list.end(), t) != list.end();
    };
    // Id and tag must both match, so a box whose tag changed exits under the old tag and enters
    // under the new one.
    for (const Touching& was : touching_)
        if (!contains(now, was) && onExit) onExit(was.objectId, was.tag);
    for (const Touching& is : now)
        if (!contains(touching_, is) && onEnter) onEnter(is.objectId, is.tag);
    // Replaced after the handlers, so IsTouching still gives the previous answer inside them.
    touching_ = std::move(now);
}

void TriggerContacts::Clear(const Contact& onExit) {
    const std::vector<Touching> ended = std::move(touching_);
    touching_.clear();
    if (onExit)
        for (const Touching& t : ended) onExit(t.objectId, t.tag);
}

bool TriggerContacts::IsTouching(std::uint32_t objectId) const {
    return std::any_of(touching_.begin(), touching_.end(),
                       [objectId](const Touching& t) { return t.objectId == objectId; });
}

}  // namespace felt
