// The wire encoding of each synchronised field type: strings, packed 32-bit integers, bools,
// vectors and quaternions, on top of the byte Writer and Reader.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt {

template <typename T>
struct SyncCodec;

template <>
struct SyncCodec<std::string> {
    // Replicated texts are names and paths far below the string limit; an over-long one would be
    // a bug on the host, and goes out empty rather than breaking the stream.
    static void Write(Writer& w, const std::string& v) {
        if (!w.WriteString(v)) w.WriteString("");
    }
    static bool Read(Reader& r, std::string& v) { return r.ReadString(v); }
};

template <>
struct SyncCodec<std::uint32_t> {
    static void Write(Writer& w, std::uint32_t v) { w.WritePackedUInt32(v); }
    static bool Read(Reader& r, std::uint32_t& v) { return r.ReadPackedUInt32(v); }
};

template <>
struct SyncCodec<std::int32_t> {
    static void Write(Writer& w, std::int32_t v) { w.WritePackedInt32(v); }
    static bool Read(Reader& r, std::int32_t& v) { return r.ReadPackedInt32(v); }
};

template <>
struct SyncCodec<bool> {
    static void Write(Writer& w, bool v) { w.WriteBool(v); }
    static bool Read(Reader& r, bool& v) { return r.ReadBool(v); }
};

template <>
struct SyncCodec<Vec3> {
    static void Write(Writer& w, Vec3 v) { w.WriteVec3(v); }
    static bool Read(Reader& r, Vec3& v) { return r.ReadVec3(v); }
};

template <>
struct SyncCodec<Quat> {
    static void Write(Writer& w, const Quat& v) { w.WriteQuat(v); }
    static bool Read(Reader& r, Quat& v) { return r.ReadQuat(v); }
};

}  // namespace felt
