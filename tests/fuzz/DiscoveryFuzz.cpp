// Fuzz entry for the discovery datagrams: the input is one received datagram, decoded as a request
// and as an answer. It is tried with the program's handshake and with its own first 8 bytes as the
// handshake, so that every input reaches the fields. A datagram is refused exactly when it should
// be, with a reason when malformed, and an answer that decodes must encode again and decode to
// the same answer, whose encoding then no longer changes.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "session/DiscoveryRequest.h"
#include "session/DiscoveryResponse.h"
#include "session/DiscoverySettings.h"

namespace felt {
namespace {

using Status = DiscoveryDatagram::Status;

void Check(bool condition) {
    if (!condition) std::abort();
}

std::int64_t FirstEightBytes(std::span<const std::uint8_t> datagram) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < 8; ++i) value |= std::uint64_t(datagram[i]) << (8 * i);
    return std::int64_t(value);
}

void CheckRequest(std::span<const std::uint8_t> datagram, std::int64_t handshake) {
    DiscoveryRequest request;
    std::string error;
    const Status status = DiscoveryRequest::Decode(datagram, handshake, request, error);
    if (datagram.size() < 8) {
        Check(status == Status::Malformed && !error.empty());
        return;
    }
    Check(status == (FirstEightBytes(datagram) == handshake ? Status::Accepted : Status::ForeignHandshake));
}

void CheckAnswer(std::span<const std::uint8_t> datagram, std::int64_t handshake) {
    DiscoveryResponse response;
    std::string error;
    const Status status = DiscoveryResponse::Decode(datagram, handshake, response, error);
    if (status == Status::Malformed) Check(!error.empty());
    if (status == Status::ForeignHandshake)
        Check(datagram.size() >= 8 && FirstEightBytes(datagram) != handshake);
    if (status != Status::Accepted) return;
    Check(RoomUri::Parse(response.uri.ToString()) == response.uri);
    const std::optional<std::vector<std::uint8_t>> encoded = response.Encode(handshake);
    Check(encoded.has_value());
    DiscoveryResponse again;
    Check(DiscoveryResponse::Decode(*encoded, handshake, again, error) == Status::Accepted);
    Check(again == response);
    Check(again.Encode(handshake) == encoded);
}

void CheckWith(std::span<const std::uint8_t> datagram, std::int64_t handshake) {
    CheckRequest(datagram, handshake);
    CheckAnswer(datagram, handshake);
}

}  // namespace
}  // namespace felt

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> datagram(data, size);
    felt::CheckWith(datagram, felt::DiscoverySettings::kDefaultHandshake);
    if (size >= 8) felt::CheckWith(datagram, felt::FirstEightBytes(datagram));
    return 0;
}
