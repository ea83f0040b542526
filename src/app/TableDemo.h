// A table to look at before the menus exist: a host phone and one other phone joined over
// loopback TCP (127.0.0.1, a port of the system's choosing), playing a game of the standard deck
// through the players' own commands. The host's hand sets the game up as it appears; the host's
// player deals cards onto the board at angles (some face down) and five into its own hand, spread
// out; the guest takes three over the network; then one card is sent gliding from the deck to the
// board. Each move is written into the history as the players' gestures would write it. The
// screenshot and window modes show the host's view; its player then plays with the window's
// pointer or a script.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "app/PhoneScene.h"
#include "app/PhoneView.h"
#include "app/ShownPhone.h"
#include "platform/audio/AudioDevice.h"
#include "platform/math/Vec3.h"
#include "platform/net/NetLimits.h"

namespace felt {

class Commands;
class Hand;

class TableDemo : public ShownPhone {
  public:
    static constexpr float kFrameTime = 1.0f / 60;

    // The host's view is fitted to a width x height screen; the host plays its sounds on
    // `hostAudio` (silent when none). Both phones' sessions take `limits` (the peer timeout, the
    // seat grace), and both speak `language` ("English" or "French").
    TableDemo(int width, int height, std::unique_ptr<AudioDevice> hostAudio = nullptr, NetLimits limits = {},
              const std::string& language = "English");
    // The language chosen in a preferences file (English where none is stored or the path is
    // empty), read without changing the file: the table speaks what the game would.
    static std::string StoredLanguage(const std::filesystem::path& preferencesFile);
    ~TableDemo() override;

    PhoneScene& Host() { return *host_; }
    PhoneScene& Guest() { return *guest_; }
    const PhoneView& HostView() const { return *hostView_; }
    // Whether the other phone joined; without it the host plays alone.
    bool GuestJoined() const { return guestJoined_; }

    // Joins the guest, sets the game up, deals, lets everything come to rest, then sends the last
    // card on its way and stops while it glides.
    void Play();
    // One frame on both phones.
    void Step(float deltaTime) override;
    // In the window, every few seconds a board card turns over, so the table stays alive.
    void Animate(float deltaTime) override;

    PhoneScene& Shown() override { return Host(); }
    const PhoneView& ShownView() const override { return HostView(); }
    void Prepare() override { Play(); }
    void RunToRest() override {}
    // When the window is closed or Escape is pressed.
    bool WantsToClose() override;
    // The guest's phone goes on, but its network is away: the host finds its player lost through
    // the heartbeat and keeps his seat; given back, the guest rejoins by itself.
    void SetGuestOnline(bool online) override;

  private:
    bool JoinGuest();
    void Deal();
    void DealToBoard(Commands& commands);
    // The phone's own player takes `count` cards from the top of the deck into its hand.
    void DealToOwnHand(PhoneScene& phone, int count, bool faceUp);
    void SendGlidingCard();
    // Lets simulated time pass; the loopback sockets get a moment between frames.
    void Run(float seconds);
    // The card `below` cards under the top of the phone's deck, or 0.
    static std::uint32_t TopCardId(PhoneScene& phone, int below = 0);
    static Hand* OwnHand(PhoneScene& phone);

    std::unique_ptr<PhoneScene> host_;
    std::unique_ptr<PhoneScene> guest_;
    std::unique_ptr<PhoneView> hostView_;
    std::unique_ptr<PhoneView> guestView_;
    bool guestJoined_ = false;
    double time_ = 0;
    float sinceFlip_ = 0;
    int nextFlip_ = 0;
};

}  // namespace felt
