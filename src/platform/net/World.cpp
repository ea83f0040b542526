#include "platform/net/World.h"

#include "platform/net/WorldListener.h"

namespace felt {

namespace {
// The table uses 100000 to mean "no object" in one of its fields, so no object may carry it.
constexpr NetId kReservedId = 100000;
}  // namespace

World::~World() {
    listener_ = nullptr;  // tearing a phone down is not news for the other phones
    DestroyAll();
}

void World::RegisterTemplate(std::string name, Factory factory, std::size_t maxCount) {
    Template& entry = templates_[std::move(name)];
    entry.factory = std::move(factory);
    entry.maxCount = maxCount;
}

bool World::HasTemplate(std::string_view name) const { return templates_.find(name) != templates_.end(); }

std::string_view World::TemplateOf(NetId netId) const {
    const auto it = objects_.find(netId);
    return it == objects_.end() ? std::string_view{} : std::string_view{it->second.templateName};
}

World::Template* World::Available(std::string_view templateName) {
    const auto it = templates_.find(templateName);
    if (it == templates_.end() || it->second.alive >= it->second.maxCount) return nullptr;
    return &it->second;
}

NetworkObject* World::Spawn(std::string_view templateName, NetworkIdentity identity) {
    Template* from = Available(templateName);
    return from ? Insert(*from, templateName, NextId(), identity) : nullptr;
}

NetworkObject* World::SpawnWithId(std::string_view templateName, NetId netId, NetworkIdentity identity) {
    Template* from = Available(templateName);
    if (from == nullptr || netId == kNoNetId || objects_.count(netId) != 0) return nullptr;
    if (netId > lastId_) lastId_ = netId;
    return Insert(*from, templateName, netId, identity);
}

NetworkObject* World::Insert(Template& from, std::string_view templateName, NetId netId, NetworkIdentity identity) {
    std::unique_ptr<NetworkObject> object = from.factory();
    if (!object) return nullptr;
    ++from.alive;
    identity.netId = netId;
    object->SetIdentity(identity);
    NetworkObject* raw = object.get();
    objects_[netId] = Entry{std::string(templateName), std::move(object)};
    ++changes_;
    if (listener_) listener_->OnSpawned(*raw);
    return raw;
}

NetId World::NextId() {
    ++lastId_;
    if (lastId_ == kReservedId) ++lastId_;
    return lastId_;
}

void World::Destroy(NetId netId) {
    auto it = objects_.find(netId);
    if (it == objects_.end()) return;
    // Take the object out first, so that anything its destructor touches no longer finds it.
    std::unique_ptr<NetworkObject> doomed = std::move(it->second.object);
    if (const auto from = templates_.find(it->second.templateName); from != templates_.end()) --from->second.alive;
    objects_.erase(it);
    ++changes_;
    if (listener_) listener_->OnDestroyed(netId);
}

void World::DestroyAll() {
    for (NetId id : Ids()) Destroy(id);
}

NetworkObject* World::FindObject(NetId netId) const {
    const auto it = objects_.find(netId);
    return it == objects_.end() ? nullptr : it->second.object.get();
}

std::vector<NetId> World::Ids() const {
    std::vector<NetId> ids;
    ids.reserve(objects_.size());
    for (const auto& [id, entry] : objects_) ids.push_back(id);
    return ids;
}

void World::StepObjects(const FrameTime& frame) {
    if (objects_.empty()) return;
    // Objects spawned during this walk wait for the next frame, as if the ids had been listed first.
    const NetId lastAtStart = objects_.rbegin()->first;
    auto it = objects_.begin();
    while (it != objects_.end() && it->first <= lastAtStart) {
        const NetId id = it->first;
        const std::uint64_t changes = changes_;
        NetworkObject* object = it->second.object.get();
        if (!object->Started()) {
            object->MarkStarted();
            object->OnStart();
            object = changes_ == changes ? object : FindObject(id);  // OnStart may send commands that destroy things
        }
        if (object != nullptr) object->Step(frame);
        // A spawn or destroy may have moved the walk's place; find it again after this id.
        it = changes_ == changes ? std::next(it) : objects_.upper_bound(id);
    }
}

}  // namespace felt
