// A player's hand, which is also the player's own networked object: the player's name and colour
// and the chain of cards held, left to right. On the owner's phone it also carries the camera
// rig: it glides to where the player pans and tilts when the hand is spread out. The host also
// writes on it how the player's connection fares, for every phone's player board.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/net/SyncVar.h"
#include "platform/scene/Transform.h"
#include "table/Constants.h"
#include "table/Pile.h"

namespace felt {

class Card;
class Scene;
class TableContext;

class Hand final : public Pile {
public:
    static constexpr const char* kTemplateName = "Hand";

    explicit Hand(Scene& scene);

    SyncVar<std::string> name{*this, 0x01, [this] { OnChangedName(); }};
    SyncVar<std::string> color{*this, 0x02, [this] { OnChangedColor(); }};
    SyncVar<std::uint32_t> firstCardId{*this, 0x04, [this] { OnChangedChain(); }};
    SyncVar<bool> hasFirstCardId{*this, 0x08, [this] { OnChangedChain(); }};
    SyncVar<std::int32_t> size{*this, 0x10, [this] { OnChangedSize(); }};
    // The player's link to the host as the host measures it (ConnectionMark).
    SyncVar<std::uint32_t> roundTripMs{*this, 0x20, [this] { OnChangedConnection(); }};
    SyncVar<std::uint32_t> connectionMark{*this, 0x40, [this] { OnChangedConnection(); }};
    // The player's score on the table's score sheet, MIN_SCORE to MAX_SCORE; the host keeps it.
    SyncVar<std::int32_t> score{*this, 0x80, [this] { OnChangedScore(); }};
    static constexpr std::int32_t MIN_SCORE = -9999;
    static constexpr std::int32_t MAX_SCORE = 99999;

    Transform transform;
    bool extended = false;
    float yCard = 0;
    // The local hand's cards: how many times their usual size, and the width they are laid out in.
    float cardScale = 1;
    float width = Constants::SCREEN_WIDTH;
    Vec3 currentPosition{};
    Quat currentRotation{};
    Vec3 targetPosition{};
    // Where the hand (the local player's camera rig) stood when the game started it.
    Vec3 startPosition{};
    Quat targetRotation{};

    void UpdateCardsIndex();
    // The local player's camera rig: the main camera rides on this hand at the zoom distance.
    void AttachCamera();
    // Sizes and places the local hand's cards for the view as the camera sees it from the hand's
    // start: their scale, the width they spread across and their height along the bottom edge.
    void FitCardsToView();

    void OnStart() override;
    void Step(const FrameTime& frame) override;

protected:
    bool HasFirstCard() const override { return hasFirstCardId.Get(); }
    std::uint32_t FirstCardId() const override { return firstCardId.Get(); }
    void Serialize(SyncSerializer& serializer, ConnectionId observer) override;

private:
    void OnChangedName();
    void OnChangedColor();
    void OnChangedSize();
    void OnChangedConnection();
    void OnChangedScore();
    // The player board entry, then the join announcement once name and colour are both known.
    void OnChangedPlayerDetails(const std::string& other);
    void WatchFirstFinger();
    void UpdateTilt(float deltaTime);
    void UpdatePosition(float deltaTime);
    void StartCameraRig();

    bool firstFingerWasShort_ = true;
};

}  // namespace felt
