// One synchronised field: its value, its change bit and its change reaction. A write on the host
// stores only a differing value, sets the bit and runs the reaction (never re-entrantly for the
// same field); a value received from the host is stored and reacts when it differs.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/net/NetworkObject.h"

namespace felt {

template <typename T>
class SyncVar {
public:
    using Reaction = std::function<void()>;

    SyncVar(NetworkObject& owner, std::uint64_t bit, T initial = T{}, Reaction reaction = {})
        : owner_(owner), bit_(bit), value_(std::move(initial)), reaction_(std::move(reaction)) {}
    SyncVar(NetworkObject& owner, std::uint64_t bit, Reaction reaction)
        : SyncVar(owner, bit, T{}, std::move(reaction)) {}
    SyncVar(const SyncVar&) = delete;
    SyncVar& operator=(const SyncVar&) = delete;

    const T& Get() const { return value_; }
    std::uint64_t Bit() const { return bit_; }

    // A host write. Elsewhere the value is only stored: replicated state is the host's to change.
    void Set(const T& value) {
        if (value_ == value) return;
        value_ = value;
        if (!owner_.IsServer()) return;
        owner_.MarkDirty(bit_);
        React();
    }

    // A value that arrived from the host.
    void Receive(T value) {
        if (value_ == value) return;
        value_ = std::move(value);
        React();
    }

private:
    void React() {
        if (!reaction_ || owner_.ReactionRunning(bit_)) return;
        owner_.SetReactionRunning(bit_, true);
        reaction_();
        owner_.SetReactionRunning(bit_, false);
    }

    NetworkObject& owner_;
    std::uint64_t bit_;
    T value_;
    Reaction reaction_;
};

}  // namespace felt
