// Fuzz entry for the command channel: the input is one command from another player, its first
// byte the command's number and the rest its arguments. Every argument list decodes the rest
// through its one definition; what decodes must encode again and decode to the same bytes. Then
// the command runs on the host as that player would send it, and the host must keep a sound
// table with every card, whatever the command and its arguments.
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzTable.h"
#include "commands/CommandArguments.h"
#include "commands/CommandCode.h"
#include "commands/CommandReceiver.h"
#include "commands/HistoryArguments.h"
#include "platform/net/ArgumentReader.h"
#include "platform/net/ArgumentWriter.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"

namespace felt::fuzz {
namespace {

template <typename Arguments>
void RoundTrip(std::span<const std::uint8_t> bytes, Arguments arguments = {}) {
    Reader reader(bytes);
    if (!ArgumentReader::Decode(reader, arguments)) return;
    Writer once;
    Check(ArgumentWriter::Encode(arguments, once), "what was read can be written");
    Arguments again = arguments;
    Reader reread(once.Data());
    Check(ArgumentReader::Decode(reread, again) && reread.AtEnd(), "what was written reads back whole");
    Writer twice;
    Check(ArgumentWriter::Encode(again, twice) && twice.Data() == once.Data(), "the encoding is stable");
}

void RoundTripEveryList(std::span<const std::uint8_t> bytes) {
    RoundTrip<InstantiateDeckArguments>(bytes);
    RoundTrip<InstantiateCardArguments>(bytes);
    RoundTrip<AddCardToHandArguments>(bytes);
    RoundTrip<AddCardToDeckArguments>(bytes);
    RoundTrip<AddCardToBoardArguments>(bytes);
    RoundTrip<FlipCardArguments>(bytes);
    RoundTrip<HandTextArguments>(bytes);
    RoundTrip<HoldingCardArguments>(bytes);
    RoundTrip<SoundArguments>(bytes);
    for (int arity = 1; arity <= 3; ++arity) RoundTrip(bytes, HistoryArguments{0, 0, 0, arity});
}

FuzzTable& Table() {
    static FuzzTable table;
    return table;
}

}  // namespace
}  // namespace felt::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace felt;
    if (size == 0) return 0;
    const std::span<const std::uint8_t> arguments(data + 1, size - 1);
    fuzz::RoundTripEveryList(arguments);
    // One table for every input, as a long game would go: its state carries from input to input.
    fuzz::FuzzTable& table = fuzz::Table();
    Reader reader(arguments);
    table.host.GetScene().Get<CommandReceiver>()->HandleCommand(1, table.otherHand, CommandCode(data[0]), reader);
    table.StepHost();
    table.CheckHostIsSound();
    return 0;
}
