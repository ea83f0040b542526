// The networked objects of one phone, owned under their network ids. Ids are handed out by the
// host and never reused; objects are made from templates registered by name, so that every phone
// builds the same kind of object for a spawn. Nothing outside keeps a pointer to an object past
// the current frame: references are ids or Handles, resolved here each time. A template may bound
// how many of its objects exist at once, so that no sender of spawns can grow a phone without end.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/net/NetworkObject.h"
#include "platform/scene/FrameTime.h"

namespace felt {

class WorldListener;

class World {
public:
    using Factory = std::function<std::unique_ptr<NetworkObject>()>;

    World() = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    static constexpr std::size_t kUnbounded = std::size_t(-1);

    // `maxCount` bounds the objects of this template alive at once; a spawn beyond it is refused.
    void RegisterTemplate(std::string name, Factory factory, std::size_t maxCount = kUnbounded);
    bool HasTemplate(std::string_view name) const;
    std::string_view TemplateOf(NetId netId) const;

    // Host side: makes an object under the next unused id. None for an unknown template or one
    // whose bound is reached.
    NetworkObject* Spawn(std::string_view templateName, NetworkIdentity identity);
    // Receiving side: makes an object under the id that the host gave it. None when the template
    // is unknown or at its bound, or the id is taken.
    NetworkObject* SpawnWithId(std::string_view templateName, NetId netId, NetworkIdentity identity);
    void Destroy(NetId netId);
    void DestroyAll();

    NetworkObject* FindObject(NetId netId) const;
    template <typename T>
    T* Find(NetId netId) const {
        return As<T>(FindObject(netId));
    }
    // Every object of type T, in id order (the order of spawning).
    template <typename T>
    std::vector<T*> All() const {
        std::vector<T*> found;
        for (const auto& [id, entry] : objects_)
            if (T* object = As<T>(entry.object.get())) found.push_back(object);
        return found;
    }
    std::vector<NetId> Ids() const;
    // Visits every object in id order, for a walk that neither spawns nor destroys.
    template <typename Visit>
    void ForEach(Visit&& visit) const {
        for (const auto& [id, entry] : objects_) visit(*entry.object);
    }
    // The highest id handed out so far, and a floor for the next ones: a table restored from a
    // file goes on after the ids its earlier run gave, destroyed objects' included.
    NetId LastId() const { return lastId_; }
    void NumberIdsAbove(NetId highest) { lastId_ = std::max(lastId_, highest); }
    // Grows with every spawn and destroy, so that a watcher can tell that the set of objects changed.
    std::uint64_t Changes() const { return changes_; }
    std::size_t Count() const { return objects_.size(); }

    // Starts objects that have not started yet, then steps every object, in id order. Objects
    // spawned or destroyed meanwhile are picked up or skipped safely.
    void StepObjects(const FrameTime& frame);

    void SetListener(WorldListener* listener) { listener_ = listener; }

private:
    // The object as a T, or none. A class nothing derives from is told by its exact type, which
    // is much cheaper than a dynamic_cast (look-ups by id run many times a frame).
    template <typename T>
    static T* As(NetworkObject* object) {
        if constexpr (std::is_final_v<T>)
            return object != nullptr && typeid(*object) == typeid(T) ? static_cast<T*>(object) : nullptr;
        else
            return dynamic_cast<T*>(object);
    }

    struct Entry {
        std::string templateName;
        std::unique_ptr<NetworkObject> object;
    };

    struct Template {
        Factory factory;
        std::size_t maxCount = kUnbounded;
        std::size_t alive = 0;
    };

    // The template, when it exists and may make one more object.
    Template* Available(std::string_view templateName);
    NetworkObject* Insert(Template& from, std::string_view templateName, NetId netId, NetworkIdentity identity);
    NetId NextId();

    std::map<std::string, Template, std::less<>> templates_;
    std::map<NetId, Entry> objects_;
    NetId lastId_ = kNoNetId;
    std::uint64_t changes_ = 0;  // spawns and destroys so far
    WorldListener* listener_ = nullptr;
};

// A reference to a networked object that resolves to none once the object is gone.
template <typename T>
class Handle {
public:
    Handle() = default;
    Handle(const World& world, NetId netId) : world_(&world), netId_(netId) {}

    T* Get() const { return world_ ? world_->Find<T>(netId_) : nullptr; }
    NetId Id() const { return netId_; }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle& other) const { return netId_ == other.netId_; }

private:
    const World* world_ = nullptr;
    NetId netId_ = kNoNetId;
};

}  // namespace felt
