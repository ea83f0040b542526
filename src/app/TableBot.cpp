/*
 * Counts frame time down to a random moment and then makes one move through the phone's Commands.
 * Step runs the countdown and calls Act, which either rolls the dice or tries the card moves in
 * random order until one succeeds. Each card move looks up what it needs first and returns false
 * before sending anything when that is missing, so a failed try leaves no history behind. Moments,
 * moves, cards and places all come from one generator, so adding or reordering a draw changes what
 * a given seed plays.
 */
#include "app/TableBot.h"

#include <algorithm>
#include <array>
#include <vector>

#include "commands/Commands.h"
#include "commands/Dice.h"
#include "platform/scene/Scene.h"
#include "registry/SceneManager.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"
#include "table/Hand.h"

namespace felt {

namespace {
constexpr float kShortestDelay = 0.5f;
constexpr float kLongestDelay = 2.0f;
// Counted in calls of Act, including those in which no card move was possible: eleven calls try
// the cards, the twelfth rolls.
constexpr int kMovesPerRoll = 12;

// Null for an empty list. The check has to come first, since size() - 1 would wrap round to a huge
// index.
template <typename T>
T* Pick(std::vector<T*> items, std::mt19937& random) {
    if (items.empty()) return nullptr;
    return items[std::uniform_int_distribution<std::size_t>(0, items.size() - 1)(random)];
}

// A card's owner is the net id of a hand or of the board, so the same search serves both.
std::vector<Card*> CardsOwnedBy(SceneManager& registry, std::uint32_t ownerId) {
    std::vector<Card*> cards;
    for (Card* card : registry.AllCards())
        if (card->ownerId.Get() == ownerId) cards.push_back(card);
    return cards;
}
}  // namespace

// The first delay is drawn from random_, so random_ must stay declared before untilNextMove_ in
// the class.
TableBot::TableBot(Scene& scene, std::uint32_t seed) : scene_(scene), random_(seed), untilNextMove_(NextDelay()) {}

float TableBot::NextDelay() { return std::uniform_real_distribution<float>(kShortestDelay, kLongestDelay)(random_); }

bool TableBot::Step(const FrameTime& frame) {
    untilNextMove_ -= frame.deltaTime;
    if (untilNextMove_ > 0) return false;
    // A fresh delay replaces what is left instead of adding to it, so a long frame brings one move
    // and no burst. It is drawn even if Act then fails, which puts the next try 0.5 to 2 seconds
    // away.
    untilNextMove_ = NextDelay();
    return Act();
}

bool TableBot::Act() {
    auto commands = Commands::GetCommands(scene_);
    SceneManager* registry = scene_.Get<SceneManager>();
    // The moves below use the registry, deck and board without checking them again; this line is
    // what allows that.
    if (!commands || registry == nullptr || registry->GetDeck() == nullptr || registry->GetBoard() == nullptr) return false;
    if (++movesSinceRoll_ >= kMovesPerRoll) {
        movesSinceRoll_ = 0;
        return Roll(*commands);
    }
    using Move = bool (TableBot::*)(Commands&);
    std::array<Move, 5> moves{&TableBot::Draw, &TableBot::Place, &TableBot::Flip, &TableBot::Give, &TableBot::Return};
    // Every move has the same chance to be tried first. With an empty hand and an empty board, for
    // example, only Draw can succeed, wherever the shuffle puts it.
    std::shuffle(moves.begin(), moves.end(), random_);
    for (Move move : moves)
        if ((this->*move)(*commands)) return true;
    return false;
}

bool TableBot::Draw(Commands& commands) {
    Card* top = scene_.Get<SceneManager>()->GetDeck()->GetTopCard();
    if (top == nullptr) return false;
    commands.CmdDeckToOwnHandHistory(commands.HandId(), top->GetNetId());
    commands.CmdAddCardToHand(top->GetNetId(), commands.HandId(), 0);
    return true;
}

bool TableBot::Place(Commands& commands) {
    SceneManager& registry = *scene_.Get<SceneManager>();
    Card* card = Pick(CardsOwnedBy(registry, commands.HandId()), random_);
    if (card == nullptr) return false;
    std::uniform_real_distribution<float> x(-8, 8), y(-4, 4), angle(0, 360);
    commands.CmdHandToBoardHistory(commands.HandId(), card->GetNetId());
    // Values in braces are evaluated from left to right, so x, y and angle are drawn in a fixed
    // order.
    commands.CmdAddCardToBoard(card->GetNetId(), registry.GetBoard()->GetNetId(), {x(random_), y(random_), angle(random_)});
    return true;
}

bool TableBot::Flip(Commands& commands) {
    SceneManager& registry = *scene_.Get<SceneManager>();
    Card* card = Pick(CardsOwnedBy(registry, registry.GetBoard()->GetNetId()), random_);
    if (card == nullptr) return false;
    commands.CmdFlipCardFromBoardHistory(commands.HandId(), card->GetNetId());
    commands.CmdFlipCard(card->GetNetId());
    return true;
}

bool TableBot::Give(Commands& commands) {
    SceneManager& registry = *scene_.Get<SceneManager>();
    Card* card = Pick(CardsOwnedBy(registry, commands.HandId()), random_);
    std::vector<Hand*> others;
    for (Hand* hand : registry.AllHands())
        if (hand->GetNetId() != commands.HandId()) others.push_back(hand);
    // When the bot's hand is the only one, others is empty, the target is null and nothing is
    // sent.
    Hand* target = Pick(others, random_);
    if (card == nullptr || target == nullptr) return false;
    commands.CmdHandToOtherHandHistory(commands.HandId(), card->GetNetId(), target->GetNetId());
    commands.CmdAddCardToHand(card->GetNetId(), target->GetNetId(), 0);
    return true;
}

bool TableBot::Roll(Commands& commands) {
    // Drawn from the bot's own generator only to choose the kind; the host draws the faces.
    const int count = std::uniform_int_distribution<int>(Dice::kMinDice, 3)(random_);
    const int sides = Dice::kSides[std::uniform_int_distribution<std::size_t>(0, Dice::kSides.size() - 1)(random_)];
    commands.CmdRollDice(count, sides);
    return true;
}

// Takes cards from the board only; one in the bot's hand has to be placed before it can go back.
bool TableBot::Return(Commands& commands) {
    SceneManager& registry = *scene_.Get<SceneManager>();
    Card* card = Pick(CardsOwnedBy(registry, registry.GetBoard()->GetNetId()), random_);
    if (card == nullptr) return false;
    commands.CmdBoardToDeckHistory(commands.HandId(), card->GetNetId());
    commands.CmdAddCardToDeck(card->GetNetId(), registry.GetDeck()->GetNetId());
    return true;
}

}  // namespace felt
