/*
 * Builds two phones in one process, has the host lay a game, then rebuilds each host object on the
 * client from its full state under the same id. After that the phones advance separately, through
 * StepHost and StepClient. Check ends the process at the first broken expectation, and
 * CheckHostIsSound uses it on the host's table.
 */
#include "FuzzTable.h"

#include <cstdio>
#include <cstdlib>

#include "catalogue/DeckBuilder.h"
#include "commands/CommandReceiver.h"
#include "commands/TableInvariants.h"
#include "commands/TableRandom.h"
#include "platform/net/Reader.h"
#include "platform/net/Writer.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt::fuzz {

namespace {
constexpr float kFrame = 1.0f / 60;

NetId SpawnOn(PhoneScene& phone, const char* templateName, bool localPlayer) {
    NetworkIdentity identity;
    identity.isServer = true;
    identity.isClient = true;
    identity.isLocalPlayer = localPlayer;
    return phone.GetWorld().Spawn(templateName, identity)->GetNetId();
}
}  // namespace

void Check(bool condition, const char* what) {
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

FuzzTable::FuzzTable() {
    // Six counts of 1 give a deck of six cards, the number CheckHostIsSound expects.
    const std::vector<std::int32_t> counts(kCards, 1);
    for (PhoneScene* phone : {&host, &client}) {
        phone->Manager().deckBuilder = std::make_shared<DeckBuilder>("deck_1", counts);
        phone->GetScene().Get<CommandReceiver>()->log = [](const std::string&) {};
    }
    host.GetScene().Emplace<TableRandom>(1);
    ownHand = SpawnOn(host, Hand::kTemplateName, true);
    otherHand = SpawnOn(host, Hand::kTemplateName, false);
    setup_ = std::make_unique<HostCommands>(host.GetScene(), ownHand);
    setup_->log = [](const std::string&) {};
    // Must come before Ids() is read below, or the objects it lays would have no copy on the
    // client.
    setup_->CmdInitGame();
    // The client's copies, read from the host's full states as a session would send them.
    for (NetId id : Ids()) {
        NetworkObject& original = *host.GetWorld().FindObject(id);
        NetworkIdentity identity;
        identity.isClient = true;
        // The roles are mirrored: otherHand is the local player here, while on the host ownHand
        // is.
        identity.isLocalPlayer = id == otherHand;
        NetworkObject* copy = client.GetWorld().SpawnWithId(host.GetWorld().TemplateOf(id), id, identity);
        Writer full;
        original.WriteFull(full, 1);
        Reader reader(full.Data());
        // The null test comes first, so a failed spawn is reported instead of dereferenced.
        Check(copy != nullptr && copy->ReadFull(reader), "the client reads the host's full state");
    }
    StepHost();
    StepClient();
    CheckHostIsSound();
}

std::vector<NetId> FuzzTable::Ids() { return host.GetWorld().Ids(); }

NetworkObject& FuzzTable::CopyOf(NetId id) { return *client.GetWorld().FindObject(id); }

void FuzzTable::StepHost(int frames) {
    for (int i = 0; i < frames; ++i) host.Step({kFrame, kFrame, 0});
}

void FuzzTable::StepClient(int frames) {
    for (int i = 0; i < frames; ++i) client.Step({kFrame, kFrame, 0});
}

void FuzzTable::CheckHostIsSound() {
    Check(TableInvariants::Check(host.GetScene()).empty(), "the host's table keeps its rules");
    // An exact count, so a duplicated card fails as surely as a lost one.
    Check(host.GetWorld().All<Card>().size() == std::size_t(kCards), "the host keeps every card");
}

}  // namespace felt::fuzz
