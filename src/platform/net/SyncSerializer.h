// Walks a class's synchronised fields in bit order for one of three jobs: writing full state,
// writing the fields of a change mask, or reading either back. A class lists its fields once, in
// its Serialize routine, and this object decides per field what to do. A field withheld from the
// observer is written as its blank (the type's empty value unless the class names another), so
// its value never leaves the host while the bytes keep their layout.
#pragma once

#include <cassert>
#include <cstdint>

#include "platform/net/SyncCodec.h"
#include "platform/net/SyncVar.h"

namespace felt {

class SyncSerializer {
public:
    enum class Mode { WriteFull, WriteDelta, Read };

    // Writing: every field (full) or the fields of `mask` (delta); those of `withheld` as blanks.
    SyncSerializer(Writer& writer, Mode mode, std::uint64_t mask, std::uint64_t withheld = 0)
        : writer_(&writer), mode_(mode), mask_(mask), withheld_(withheld) {}
    // Reading: the fields of `mask`, all ones for full state.
    SyncSerializer(Reader& reader, std::uint64_t mask) : reader_(&reader), mode_(Mode::Read), mask_(mask) {}

    template <typename T>
    void Field(SyncVar<T>& var) {
        Field(var, T{});
    }

    // `blank`: what an observer that may not see the field is sent in its place.
    template <typename T>
    void Field(SyncVar<T>& var, const T& blank) {
        assert(var.Bit() > lastBit_ && "fields must be listed in bit order");
        lastBit_ = var.Bit();
        visited_ |= var.Bit();
        if (mode_ != Mode::WriteFull && (mask_ & var.Bit()) == 0) return;
        if (mode_ == Mode::Read) {
            ReadField(var);
        } else {
            SyncCodec<T>::Write(*writer_, (withheld_ & var.Bit()) != 0 ? blank : var.Get());
        }
    }

    bool Ok() const { return ok_; }
    // The bits that the class listed; a delta naming any other bit is malformed.
    std::uint64_t VisitedBits() const { return visited_; }

private:
    template <typename T>
    void ReadField(SyncVar<T>& var) {
        if (!ok_) return;
        T value{};
        if (!SyncCodec<T>::Read(*reader_, value)) {
            ok_ = false;
            return;
        }
        var.Receive(std::move(value));
    }

    Writer* writer_ = nullptr;
    Reader* reader_ = nullptr;
    Mode mode_;
    std::uint64_t mask_;
    std::uint64_t withheld_ = 0;
    std::uint64_t lastBit_ = 0;
    std::uint64_t visited_ = 0;
    bool ok_ = true;
};

}  // namespace felt
