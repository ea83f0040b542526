// A running 64-bit FNV-1a of what is fed to it, word by word: the same values in the same order
// give the same number. Telling whether a picture changed this way costs a pass over its inputs;
// two different pictures share a number once in 2^64 tries.
#pragma once

#include <bit>
#include <cstdint>
#include <string_view>

#include "platform/math/Color.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace felt {

class Fingerprint {
  public:
    std::uint64_t Value() const { return hash_; }

    void Add(std::uint64_t word) { hash_ = (hash_ ^ word) * kPrime; }
    void Add(float value) { Add(std::uint64_t(std::bit_cast<std::uint32_t>(value))); }
    void Add(std::string_view text) {
        Add(std::uint64_t(text.size()));
        for (char c : text) hash_ = (hash_ ^ std::uint8_t(c)) * kPrime;
    }
    void Add(Vec2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(Vec3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    void Add(const Quat& q) {
        Add(q.x);
        Add(q.y);
        Add(q.z);
        Add(q.w);
    }
    void Add(Color c) {
        Add(c.r);
        Add(c.g);
        Add(c.b);
        Add(c.a);
    }

  private:
    static constexpr std::uint64_t kPrime = 0x100000001b3ull;
    std::uint64_t hash_ = 0xcbf29ce484222325ull;
};

}  // namespace felt
