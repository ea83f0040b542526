/*
 * Moves a trigger box along x over two other boxes and records the enter and exit calls of
 * TriggerContacts as strings such as "+card6". The contacts object lives through the whole test,
 * because each Update reports only what changed since the one before. After the moves, the test
 * drops a body from the list and then disables the trigger, and both must end contacts as moving
 * away does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/TriggerContacts.h"

namespace felt {
namespace {

struct Box {
    Transform transform;
    BoxCollider2D collider;
};

// A drag shadow moving over a deck and a card: the contacts begin and end once each.
TEST(TriggerContactsTest, ContactsBeginAndEndOnceAsTheTriggerMoves) {
    Box shadow, deck, card;
    shadow.collider.isTrigger = true;
    shadow.collider.size = {2, 3};
    deck.transform.localPosition = {-8, 0, 0};
    deck.collider.size = {2, 3};
    card.transform.localPosition = {-6.5f, 0, 0};
    card.collider.size = {2, 3};
    const ColliderBody trigger{&shadow.transform, &shadow.collider, 402, "shadow", 0};
    std::vector<ColliderBody> others = {{&deck.transform, &deck.collider, 0, "deck", 5},
                                        {&card.transform, &card.collider, 3, "card", 6}};
    std::vector<std::string> events;
    const auto enter = [&](std::uint32_t id, std::string_view tag) {
        events.push_back("+" + std::string(tag) + std::to_string(id));
    };
    const auto exit = [&](std::uint32_t id, std::string_view tag) {
        events.push_back("-" + std::string(tag) + std::to_string(id));
    };

    struct Frame {
        float x;
        std::vector<std::string> expected;
    };
    // Boxes are 2 wide, so the deck covers -9 to -7 and the card -7.5 to -5.5. At -5 the shadow
    // covers -6 to -4 and meets the card alone; at -7.2 it covers -8.2 to -6.2 and meets both; at
    // -9.5 its right edge, -8.5, has left the card.
    const Frame frames[] = {
        {0, {}},
        {-5, {"+card6"}},
        {-7.2f, {"+deck5"}},  // over both
        {-7.2f, {}},          // no repeats while staying
        {-9.5f, {"-card6"}},
        {-12, {"-deck5"}},
    };
    TriggerContacts contacts;
    for (const Frame& f : frames) {
        events.clear();
        shadow.transform.localPosition = {f.x, 0, 0};
        contacts.Update(trigger, others, enter, exit);
        EXPECT_EQ(events, f.expected) << f.x;
    }

    // A body that is gone ends its contact; switching the trigger off ends the rest.
    shadow.transform.localPosition = {-7.2f, 0, 0};
    // Touches both again after the last frame left them, so that there are contacts to end.
    contacts.Update(trigger, others, enter, exit);
    events.clear();
    // The exit call must still give the card's id and tag, although the list no longer holds it.
    others.pop_back();
    contacts.Update(trigger, others, enter, exit);
    EXPECT_EQ(events, std::vector<std::string>{"-card6"});
    events.clear();
    shadow.collider.enabled = false;
    contacts.Update(trigger, others, enter, exit);
    EXPECT_EQ(events, std::vector<std::string>{"-deck5"});
    EXPECT_FALSE(contacts.IsTouching(5));
}

}  // namespace
}  // namespace felt
