// Writes the arguments of one command or broadcast by walking the arguments' Serialize routine,
// the same routine that ArgumentReader walks on the receiving side, so that sender and receiver
// share one definition of every argument list and its wire order.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Vec3.h"
#include "platform/net/FreeText.h"
#include "platform/net/Writer.h"

namespace felt {

class ArgumentWriter {
public:
    explicit ArgumentWriter(Writer& writer) : writer_(writer) {}

    void operator()(const std::uint32_t& value) { writer_.WritePackedUInt32(value); }
    void operator()(const std::int32_t& value) { writer_.WritePackedInt32(value); }
    void operator()(const bool& value) { writer_.WriteBool(value); }
    void operator()(const Vec3& value) { writer_.WriteVec3(value); }
    // A text over the string limit cannot travel; the whole message is then not to be sent.
    void operator()(const std::string& value) { ok_ = writer_.WriteString(value) && ok_; }

    void operator()(const FreeText& value) { (*this)(value.text); }
    bool Ok() const { return ok_; }

    // The encoded arguments; false when some argument could not be written.
    template <typename Arguments>
    static bool Encode(Arguments arguments, Writer& out) {
        ArgumentWriter writer(out);
        arguments.Serialize(writer);
        return writer.Ok();
    }

private:
    Writer& writer_;
    bool ok_ = true;
};

}  // namespace felt
