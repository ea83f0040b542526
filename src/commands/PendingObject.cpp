/*
 * Describes a board, deck or card as plain values and later turns the description into a live
 * object. The factories copy what they need, so a card's description does not depend on its
 * CardDefinition staying alive. Spawn makes the object from the template name, and WriteFields
 * then fills its replicated fields.
 */
#include "commands/PendingObject.h"

#include "catalogue/CardDefinition.h"
#include "commands/Turns.h"
#include "platform/net/World.h"
#include "table/Board.h"
#include "table/Card.h"
#include "table/Deck.h"

namespace felt {

PendingObject PendingObject::ForBoard() {
    return PendingObject(felt::Board::kTemplateName);
}

PendingObject PendingObject::ForDeck(bool visible) {
    PendingObject deck(felt::Deck::kTemplateName);
    deck.visible_ = visible;
    return deck;
}

PendingObject PendingObject::ForCard(const CardDefinition& definition, std::int32_t initialIndex) {
    PendingObject card(felt::Card::kTemplateName);
    card.cardDefinitionId_ = definition.id;
    card.name_en_ = definition.name_en;
    card.name_fr_ = definition.name_fr;
    card.front_image_path_ = definition.front_image_path;
    card.back_image_path_ = definition.back_image_path;
    card.initialIndex_ = initialIndex;
    return card;
}

bool PendingObject::IsCard() const {
    return templateName_ == felt::Card::kTemplateName;
}

NetworkObject* PendingObject::Spawn(World& world) const {
    NetworkIdentity identity;
    identity.isServer = true;
    identity.isClient = true;  // the host plays too
    NetworkObject* object = world.Spawn(templateName_, identity);
    // Fields are written before the object is handed back, so the caller does not receive a
    // half-filled one; a null result is passed on untouched.
    if (object) WriteFields(*object);
    return object;
}

void PendingObject::WriteFields(NetworkObject& object) const {
    // The spawned object's real type picks the fields, so a board, which matches neither cast,
    // gets none. A deck with visible_ false is turned 180.
    if (auto* deck = dynamic_cast<felt::Deck*>(&object)) {
        deck->rotation.Set(Turns::PureVertical(visible_ ? Turns::kFace : Turns::kBack));
    } else if (auto* card = dynamic_cast<felt::Card*>(&object)) {
        card->cardDefinitionId.Set(cardDefinitionId_);
        card->name_en.Set(name_en_);
        card->name_fr.Set(name_fr_);
        card->front_image_path.Set(front_image_path_);
        card->back_image_path.Set(back_image_path_);
        card->initialIndex.Set(initialIndex_);
    }
}

}  // namespace felt
