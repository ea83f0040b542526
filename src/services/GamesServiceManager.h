// The player's account with the games service. It signs in on request and, once the service has
// answered, runs the follow-up action named in the request: the start of the program asks for a
// sign-in that need not succeed and builds the menus from its answer, whatever it is. Actions are
// registered by name by whoever owns them; an unknown or empty name runs nothing.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace felt {

class GamesService;

class GamesServiceManager {
  public:
    using Action = std::function<void()>;
    using Message = std::function<void(std::string_view wording)>;

    explicit GamesServiceManager(GamesService& service) : service_(service) {}

    // Shows a one-line message of the message table (the message strip); none: nothing shown.
    Message displayLog;
    // Refreshes the settings' account label after every answer and sign-out.
    Action onAccountChanged;

    bool IsLoggedIn() const;
    void LogIn(std::string todoAfterLogin, bool requireSuccess);
    void LogOut();
    void RegisterCallback(std::string name, Action action);
    void RunCallback(std::string_view callback);
    // Hands the service's answers over, once per frame.
    void Step();

  private:
    void OnAnswer(const std::string& todoAfterLogin, bool requireSuccess, bool success);

    GamesService& service_;
    std::map<std::string, Action, std::less<>> callbacks_;
};

}  // namespace felt
