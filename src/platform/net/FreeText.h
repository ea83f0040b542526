// An argument that a person typed, such as a player's name. It travels as a string; on reading,
// bytes that are not well-formed UTF-8 are dropped instead of refusing the whole message, so a
// phone with a damaged name still gets a seat under the readable part of it.
#pragma once

#include <string>

namespace felt {

struct FreeText {
    std::string text;
};

}  // namespace felt
