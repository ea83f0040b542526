/*
 * Feeds a client phone three kinds of bad state: random delta bytes, full states with some bytes
 * replaced, and correctly encoded values that contradict each other. The first two go straight
 * into the client's copies, while the third is set on the host's objects and sent as ordinary
 * deltas, so both phones have to step with it. The main check is reaching the end of each test.
 * The generators start from fixed seeds, so a run that fails can be repeated.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <random>

#include "app/PhoneView.h"
#include "platform/net/Reader.h"
#include "platform/render/FrameDrawer.h"
#include "platform/render/OffscreenRenderer.h"
#include "platform/resources/Resources.h"
#include "platform/net/Writer.h"
#include "support/TableFixture.h"

namespace felt {
namespace {

using test::TableFixture;

// State from a host is bytes off a socket like any other. Whatever a broken or hostile host sends,
// a phone that reads it and steps its table must not crash, hang or touch freed memory: garbage
// deltas and damaged full states are fed to every kind of object, with frames stepped between.
class HostileStateTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.SetFullDeckSize(5);
        Deck& deck = t.SpawnOnHost<Deck>();
        Board& board = t.SpawnOnHost<Board>();
        Hand& hand = t.SpawnOnHost<Hand>(true);
        Hand& other = t.SpawnOnHost<Hand>();
        std::vector<Card*> cards;
        for (int i = 0; i < 5; ++i) cards.push_back(&t.SpawnOnHost<Card>());
        TableFixture::LinkDeck(deck, {cards[0], cards[1]});
        TableFixture::LinkBoard(board, {cards[2]});
        TableFixture::LinkHand(hand, {cards[3]});
        TableFixture::LinkHand(other, {cards[4]});
        // Piles first, then cards. The tests pick a target by its index here, and CopyOf uses the
        // same index for the client's copy.
        for (NetworkObject* o : std::vector<NetworkObject*>{&deck, &board, &hand, &other}) originals.push_back(o);
        for (Card* c : cards) originals.push_back(c);
        // Each original needs its copy before a test starts, since CopyOf uses what it finds
        // without a null check.
        t.MirrorOnClient(deck);
        t.MirrorOnClient(board);
        t.MirrorOnClient(hand, true);
        t.MirrorOnClient(other);
        for (Card* c : cards) t.MirrorOnClient(*c);
    }
    NetworkObject& CopyOf(std::size_t i) { return *t.client.GetWorld().FindObject(originals[i]->GetNetId()); }
    // Steps the client alone, so the host's originals stay as set up while the copies are being
    // damaged.
    void Frame() { t.client.Step({1.0f / 60, 1.0f / 60, 0}); }

    TableFixture t;
    std::vector<NetworkObject*> originals;
};

TEST_F(HostileStateTest, RandomDeltasNeverBreakAPhone) {
    std::mt19937 random(7);
    for (int i = 0; i < 3000; ++i) {
        // At least one byte, because bytes[0] is written below.
        std::vector<std::uint8_t> bytes(std::uniform_int_distribution<std::size_t>(1, 48)(random));
        for (auto& b : bytes) b = std::uint8_t(random());
        // Small masks reach real fields more often than random ones would.
        if (i % 2 == 0) bytes[0] = std::uint8_t(random() % 0x40);
        // In even rounds the first byte is below 0x40, a mask of bits 0 to 5 only: 0x21, for
        // instance, names a deck's rotation and size. What follows is still random, so a field may
        // need more bytes than there are.
        Reader reader(bytes);
        // The result is not looked at: refusing the bytes is as good an outcome as reading them.
        CopyOf(random() % originals.size()).ReadDelta(reader);
        Frame();
    }
    // Lets turns and refreshes started by the last delta play out.
    for (int i = 0; i < 30; ++i) Frame();
}

TEST_F(HostileStateTest, DamagedFullStatesNeverBreakAPhone) {
    std::mt19937 random(8);
    for (int i = 0; i < 3000; ++i) {
        const std::size_t target = random() % originals.size();
        Writer writer;
        // Written afresh from the untouched original each round, so damage adds up in the copy but
        // not in the bytes.
        originals[target]->WriteFull(writer, 1);
        std::vector<std::uint8_t> bytes = writer.Take();
        // Replaces one to four bytes. The same place can be drawn twice, and a new byte can equal
        // the old one, so a round may also send an intact state.
        for (int flips = 1 + int(random() % 4); flips > 0; --flips) bytes[random() % bytes.size()] = std::uint8_t(random());
        Reader reader(bytes);
        CopyOf(target).ReadFull(reader);
        Frame();
    }
    for (int i = 0; i < 30; ++i) Frame();
}

// Well-formed values that make no sense together: owners that are not piles, chains through
// hands and into themselves, ids of nothing, infinite and undefined positions and turns.
class Nonsense {
public:
    // Keeps references to both arguments, so they must outlive this object. The generator is
    // shared with the test, and each draw here shifts the ones that follow there.
    Nonsense(std::mt19937& random, const std::vector<NetworkObject*>& objects) : random_(random), objects_(objects) {}

    // A quarter of the ids name a real object of any kind, so a card's next card may turn out to
    // be a hand or the card itself. The rest are the default id, zero or a random number.
    std::uint32_t Id() {
        switch (random_() % 4) {
            case 0: return objects_[random_() % objects_.size()]->GetNetId();
            case 1: return Constants::DEFAULT_UINT;
            case 2: return 0;
            default: return std::uint32_t(random_());
        }
    }
    // Three real pile names and three near misses; owner names are matched exactly, so "Deck" and
    // "hand " name no pile.
    std::string Owner() {
        static constexpr const char* kOwners[] = {"deck", "board", "hand", "", "Deck", "hand "};
        return kOwners[random_() % 6];
    }
    float Number() {
        // Values that upset arithmetic: 1e30 overflows to infinity when squared, 1e-40 is below
        // the smallest normal float, and NaN makes every ordered comparison false.
        static constexpr float kOdd[] = {0, -0.0f, 180, 90, 1e30f, -1e30f, std::numeric_limits<float>::infinity(),
                                         std::numeric_limits<float>::quiet_NaN(), 1e-40f};
        return random_() % 2 ? kOdd[random_() % 9] : std::uniform_real_distribution<float>(-400, 400)(random_);
    }
    Vec3 Vector() { return {Number(), Number(), Number()}; }
    // The second form fills the components directly, so the result is generally not of unit length
    // as a rotation should be.
    Quat Rotation() { return random_() % 2 ? Quat::Euler(Number(), Number(), Number()) : Quat{Number(), Number(), Number(), Number()}; }
    // Half the counts run from -2 to 5, around the five cards really there; the others can be any
    // 32-bit value, negative ones included.
    std::int32_t Count() { return random_() % 2 ? std::int32_t(random_() % 8) - 2 : std::int32_t(random_()); }
    bool Flag() { return random_() % 2 == 0; }

private:
    std::mt19937& random_;
    const std::vector<NetworkObject*>& objects_;
};

// Changes one field per call and puts nothing back, so contradictions between objects build up
// over the rounds.
void Scramble(NetworkObject& object, Nonsense& n, std::mt19937& random) {
    if (auto* card = dynamic_cast<Card*>(&object)) {
        switch (random() % 9) {
            case 0: card->ownerType.Set(n.Owner()); break;
            case 1: card->ownerId.Set(n.Id()); break;
            case 2: card->position.Set(n.Vector()); break;
            case 3: card->rotation.Set(n.Rotation()); break;
            case 4: card->hasNextCardId.Set(n.Flag()); break;
            case 5: card->nextCardId.Set(n.Id()); break;
            case 6: card->prevCardId.Set(n.Id()); break;
            case 7: card->isBeeingDragged.Set(n.Flag()); break;
            default: card->handDraggingIt.Set(n.Id()); break;
        }
    } else if (auto* deck = dynamic_cast<Deck*>(&object)) {
        switch (random() % 4) {
            case 0: deck->rotation.Set(n.Rotation()); break;
            case 1: deck->firstCardId.Set(n.Id()); break;
            case 2: deck->lastCardId.Set(n.Id()); break;
            default: deck->size.Set(n.Count()); break;
        }
    } else if (auto* board = dynamic_cast<Board*>(&object)) {
        if (random() % 2) board->firstCardId.Set(n.Id()); else board->size.Set(n.Count());
    } else if (auto* hand = dynamic_cast<Hand*>(&object)) {
        switch (random() % 4) {
            case 0: hand->color.Set(random() % 2 ? "Red" : "Not a colour"); break;
            case 1: hand->firstCardId.Set(n.Id()); break;
            case 2: hand->hasFirstCardId.Set(n.Flag()); break;
            default: hand->size.Set(n.Count()); break;
        }
    }
}

TEST_F(HostileStateTest, WellFormedNonsenseNeverBreaksAPhone) {
    std::mt19937 random(9);
    Nonsense nonsense(random, originals);
    // The client also draws what it holds now and then: undefined positions reach the projection.
    Resources resources(std::filesystem::temp_directory_path() / "felt-no-pictures");
    OffscreenRenderer renderer(resources, 320, 160);
    PhoneView view(t.client.GetScene());
    view.FitScreen(320, 160);
    FrameDrawer drawer;
    for (int i = 0; i < 4000; ++i) {
        NetworkObject& original = *originals[random() % originals.size()];
        Scramble(original, nonsense, random);
        // These bytes are well formed, and SendDelta expects them to be read to the end. The
        // nonsense therefore gets past the reader and has to be withstood by the table's own
        // logic.
        t.SendDelta(original);
        t.StepBoth();
        // Draws at rounds 0, 50, 100 and so on, 80 times in all.
        if (i % 50 == 0) view.Draw(renderer, drawer);
    }
    t.StepBoth(1.0f / 60, 30);
    view.Draw(renderer, drawer);
}

}  // namespace
}  // namespace felt
