/*
 * Swaps card pictures by folder for the cards in the scene's table context, and does nothing when
 * there is none.
 */
#include "app/ShufflePictures.h"

#include "platform/scene/Scene.h"
#include "table/Card.h"
#include "table/TableContext.h"

namespace felt {

void ShufflePictures::SetShufflingSprites() {
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr) return;
    for (Card* card : context->AllCards())
        if (card->IsOwnedBy(Constants::Owner::deck)) card->SetPictures("BlurCards/");
}

// Resets cards whoever owns them, so one that left the deck mid-shuffle is covered too.
void ShufflePictures::SetStaticSprites() {
    TableContext* context = scene_.Get<TableContext>();
    if (context == nullptr) return;
    for (Card* card : context->AllCards()) card->SetPictures("Cards/");
}

}  // namespace felt
