// Fuzz entry for what a host sends of an own deck before any picture: the input is read as a
// deck's manifest and as the header of a picture. A manifest read must be within every limit and
// written again exactly as received (its digest names that text); a picture header gives a size or
// none, without reading past its bytes.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <string_view>

#include "catalogue/OwnDeck.h"
#include "platform/resources/CardPictureCopies.h"

namespace {

void Check(bool condition) {
    if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    if (const std::optional<felt::OwnDeck> deck = felt::OwnDeck::FromManifest(text, error)) {
        Check(deck->Manifest() == text);
        Check(deck->BrokenLimit().empty());
        Check(deck->TotalBytes() <= felt::OwnDeck::kMaxDeckBytes);
        Check(deck->Definition().cardDefinitions.size() == deck->cards.size());
    } else {
        Check(!error.empty());
    }
    felt::CardPictureCopies::Measure(std::span(data, size));
    return 0;
}
