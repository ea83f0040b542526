// One physical card on the table. Its replicated fields say what card it is, which pile owns it,
// where it lies on the board, which way up it is, its neighbours in the pile's chain and who holds
// it. Its local fields place it on this phone: it re-attaches to its pile when the owner changes,
// then glides and turns to its place, and carries a face, a back, a shadow and a held-card marker.
// Its identity (what its face says) is withheld from every phone that may not see its face: such a
// phone holds an empty identity and draws the card's back on both sides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/net/NetworkObject.h"
#include "platform/net/SyncVar.h"
#include "platform/net/World.h"
#include "platform/scene/BoxCollider2D.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/scene/Transform.h"
#include "table/CardIdentity.h"
#include "table/Constants.h"

namespace felt {

class Deck;
class Hand;
class Scene;
class TableContext;

class Card final : public NetworkObject {
public:
    static constexpr const char* kTemplateName = "Card";

    explicit Card(Scene& scene);

    SyncVar<std::string> cardDefinitionId{*this, 0x0001};
    SyncVar<std::string> name_en{*this, 0x0002};
    SyncVar<std::string> name_fr{*this, 0x0004};
    SyncVar<std::string> front_image_path{*this, 0x0008, [this] { OnChangedFrontImagePath(); }};
    SyncVar<std::string> back_image_path{*this, 0x0010};
    SyncVar<std::string> ownerType{*this, 0x0020, [this] { OnChangedOwnerType(); }};
    SyncVar<std::uint32_t> ownerId{*this, 0x0040, [this] { OnChangedOwnerId(); }};
    SyncVar<Vec3> position{*this, 0x0080, [this] { OnChangedPosition(); }};
    SyncVar<Quat> rotation{*this, 0x0100, [this] { OnChangedRotation(); }};
    SyncVar<std::int32_t> initialIndex{*this, 0x0200, CardIdentity::kUnknownIndex};
    SyncVar<bool> hasNextCardId{*this, 0x0400, [this] { OnChangedHasNextCardId(); }};
    SyncVar<std::uint32_t> nextCardId{*this, 0x0800, [this] { OnChangedNextCardId(); }};
    SyncVar<bool> hasPrevCardId{*this, 0x1000, [this] { OnChangedHasPrevCardId(); }};
    SyncVar<std::uint32_t> prevCardId{*this, 0x2000, [this] { OnChangedPrevCardId(); }};
    SyncVar<bool> isBeeingDragged{*this, 0x4000, [this] { OnChangedIsBeeingDragged(); }};
    SyncVar<std::uint32_t> handDraggingIt{*this, 0x8000, Constants::DEFAULT_UINT, [this] { OnChangedHandDraggingIt(); }};

    Vec3 currentPosition{};
    Quat currentRotation{};
    Vec3 targetPosition{};
    Quat targetRotation{};
    std::int32_t updateRequestCount = 0;
    bool isMoving = false;
    std::int32_t currentIndex = 0;
    Handle<Hand> draggingHand;

    Transform transform;
    SpriteRenderer face;
    SpriteRenderer back;
    SpriteRenderer shadow;
    SpriteRenderer marker;  // shows who holds the card, in the player's colour
    BoxCollider2D collider;

    // The fields of the identity, which a phone gets only while it may see the card's face.
    static constexpr std::uint64_t kIdentityFields = 0x0001 | 0x0002 | 0x0004 | 0x0008 | 0x0200;

    CardIdentity GetCardIdentity() const;
    // A host write of the five identity fields.
    void SetCardIdentity(const CardIdentity& identity);
    // This phone holds the card's identity (a phone that may not see its face does not).
    bool IdentityKnown() const { return !cardDefinitionId.Get().empty(); }
    // Host: the identity, from every phone that may not see the face (CardSight).
    std::uint64_t WithheldFields(ConnectionId observer) const override;
    // The same for many phones, the card's sight worked out once.
    void WithheldFieldsFor(std::span<const ConnectionId> observers, std::span<std::uint64_t> masks) const override;

    // One more pending refresh, never more than two.
    void RequestUpdate();
    // Runs the motion step again from the next frame on, even when the card lies at rest (a
    // shuffle starting moves cards at rest).
    void Wake() { resting_ = false; }
    // The card lies still where its pile puts it, and its motion sleeps.
    bool AtRest() const { return resting_; }
    // Whether this phone shows the card's back, from its displayed rotation.
    bool IsFacingVerso() const;
    const std::string& GetName(std::string_view language) const;
    bool IsOwnedBy(Constants::Owner owner) const;

    void OnStart() override;
    void Step(const FrameTime& frame) override;

    // The size of the card's pictures in its own frame; a pile's scale makes it smaller there.
    static Vec2 PictureSize();
    // How large a card looks once it lies on the board.
    static Vec2 SizeOnBoard();
    // Face and back pictures from an image root: "Cards/" or, while the deck shuffles, "BlurCards/".
    void SetPictures(std::string_view root);

    // The refresh work, also run directly by tests. UpdateOwner is false when the owning pile is
    // not there yet, which ends the refresh.
    bool UpdateOwner();
    void UpdateTargetPositionAndRotation();
    void UpdateCardShadow();
    Vec3 GetCardPositionInHand() const;
    void UpdatePositionAndRotation(float deltaTime);
    void UpdateHandHoldingCard();

protected:
    void Serialize(SyncSerializer& serializer, ConnectionId observer) override;

private:
    void OnChangedOwnerType() { RequestPileUpdate(); }
    void OnChangedFrontImagePath();
    // A face that just went out of this phone's sight is shown until the card has turned away.
    void DropOutdatedFace();
    void OnChangedOwnerId();
    void OnChangedPosition() { RequestUpdate(); }
    void OnChangedRotation() { RequestUpdate(); }
    void OnChangedHasNextCardId() { RequestPileUpdate(); }
    void OnChangedNextCardId() { RequestPileUpdate(); }
    void OnChangedHasPrevCardId() { RequestPileUpdate(); }
    void OnChangedPrevCardId() { RequestPileUpdate(); }
    void OnChangedIsBeeingDragged() { RequestPileUpdate(); }
    void OnChangedHandDraggingIt();
    // A refresh that also asks the card's pile (and its holder's hand) for theirs: the field
    // changed is one the pile's layout reads. Other refreshes leave the piles alone, so that a pile
    // and its cards do not keep asking each other for refreshes.
    void RequestPileUpdate();
    // At rest, the motion step is skipped while nothing it reads has changed.
    void Rest();
    bool StillAtRest() const;
    bool Swaying() const;

    void Refresh();
    // The refresh steps for a card in `hand` (none when the card is in no hand or the hand is
    // not here), found once per refresh.
    const Hand* OwningHand() const;
    void UpdateTargets(const Hand* hand);
    void UpdateShadow(const Hand* hand);
    Vec3 PositionInHand(const Hand* hand) const;
    // The target rotation of the card's replicated rotation: its vertical turn, and on the board
    // also its angle on the table.
    Quat TargetTurn(bool keepTableAngle);
    void SetPicturesAndTouch(bool shown, bool touchable);
    Vec3 MotionOffset(float verticalTurn) const;
    bool ShowsHeldMarker() const;
    TableContext* Context() const;

    Scene& scene_;
    mutable TableContext* context_ = nullptr;  // the scene's registry, looked up once found
    std::string pictureRoot_ = "Cards/";
    bool faceOutdated_ = false;
    bool pileUpdateDue_ = false;
    // The pose and goal the card came to rest at; its motion sleeps while they hold.
    struct RestingPlace {
        Vec3 position;
        Quat rotation;
        Vec3 target;
        Quat targetRotation;
        std::int32_t index = 0;
    };
    bool resting_ = false;
    RestingPlace rest_;
    struct TurnMemo {
        Quat rotation;
        bool keepTableAngle = false;
        Quat target;
        bool known = false;
    };
    TurnMemo turn_;
};

}  // namespace felt
