// Reads the arguments of one received command or broadcast by walking the same Serialize routine
// that ArgumentWriter walks on the sending side. Every read is bounds-checked by the Reader; the
// first one that fails fails the whole list.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vec3.h"
#include "platform/net/FreeText.h"
#include "platform/net/Reader.h"

namespace felt {

class ArgumentReader {
public:
    explicit ArgumentReader(Reader& reader) : reader_(reader) {}

    void operator()(std::uint32_t& value) { reader_.ReadPackedUInt32(value); }
    void operator()(std::int32_t& value) { reader_.ReadPackedInt32(value); }
    void operator()(bool& value) { reader_.ReadBool(value); }
    void operator()(Vec3& value) { reader_.ReadVec3(value); }
    void operator()(std::string& value) { reader_.ReadString(value); }

    void operator()(FreeText& value) { reader_.ReadStringDroppingInvalid(value.text); }
    bool Ok() const { return !reader_.Failed(); }

    // True when every argument read; `arguments` is then complete.
    template <typename Arguments>
    static bool Decode(Reader& in, Arguments& arguments) {
        ArgumentReader reader(in);
        arguments.Serialize(reader);
        return reader.Ok();
    }

private:
    Reader& reader_;
};

}  // namespace felt
