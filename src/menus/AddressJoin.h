// "Join by address" on the join page: a panel with a field for the room's address (HOST:PORT, an
// IPv4 or IPv6 address, a host name, or a join link), a field for the room code, and the last
// rooms joined by address, remembered in the preferences. Joining asks the room what it is first
// (RoomProbe, at most 5 s, cancelled by Back or by leaving the page) and then joins it exactly as
// a room found on the network, through the play menu. Bad text, a name that does not resolve and
// a room that does not answer each get a one-line reason. The room code typed here is given with
// every join from the join page, a found room's included.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "session/JoinAddress.h"
#include "session/RoomProbe.h"

namespace felt {

class InputField;
class PlayMenu;
class RectTransform;
class Scene;
class SceneManager;
class StoredPreferences;
class Text;

class AddressJoin {
public:
    static constexpr std::size_t kRemembered = 5;
    static constexpr std::string_view kPreferenceKey = "roomsByAddress";

    AddressJoin(Scene& scene, SceneManager& sceneManager, PlayMenu& playMenu, StoredPreferences& preferences,
                std::int64_t handshake);

    InputField* addressInputField = nullptr;
    InputField* roomCodeInputField = nullptr;
    Text* statusText = nullptr;
    RectTransform* panel = nullptr;

    // Makes the panel inside the join page, hidden; the caller adds its buttons (Join, Close).
    RectTransform& Build(RectTransform& joinPage);
    void OnClickJoinByAddressButton();
    void OnClickJoinButton();
    void OnClickCloseButton();
    // Joins the room at `text` (an address or a link); false with a message when it cannot try.
    bool Join(std::string_view text);
    // A link the program was started with: joined from the join page once the menus are up.
    void JoinWhenReady(std::string link) { pendingLink_ = std::move(link); }
    // Back while the room is being reached: the attempt ends and the player stays on the page.
    // False when there was nothing to cancel.
    bool Cancel();
    bool IsReaching() const { return probe_.GetState() == RoomProbe::State::Asking; }
    bool IsShown() const;
    void Step(float deltaTime);

    // The room code to give: the field's text, checked; false (with a message) when it is not
    // empty and not 4 to 8 digits.
    bool RoomCode(std::string& code) const;
    // Rooms joined by address, latest first, as "host:port".
    std::vector<std::string> Remembered() const;
    // The labels of the remembered entries in the panel.
    std::vector<std::string> RememberedLabels() const;

private:
    void Show(bool shown);
    void Remember(const JoinAddress& address);
    void ListRemembered();
    void Say(std::string_view wording) const;
    std::string Translate(std::string_view wording) const;
    void Answered();
    void Failed();

    Scene& scene_;
    SceneManager& sceneManager_;
    PlayMenu& playMenu_;
    StoredPreferences& preferences_;
    RoomProbe probe_;
    JoinAddress target_;
    RectTransform* rememberedList_ = nullptr;
    std::string pendingLink_;
};

}  // namespace felt
