/*
 * Signs the player in and out and runs named follow-up actions. LogIn only sends the request; the
 * answer reaches OnAnswer, which runs the action first, then shows a failure, then reports the
 * account change.
 */
#include "services/GamesServiceManager.h"

#include "platform/services/GamesService.h"
#include "ui/Wordings.h"

namespace felt {

bool GamesServiceManager::IsLoggedIn() const { return service_.IsAuthenticated(); }

void GamesServiceManager::LogIn(std::string todoAfterLogin, bool requireSuccess) {
    // The action is kept by name and looked up when the answer comes, so it may be registered
    // after this call. The callback holds this manager, which must outlive the request.
    service_.Authenticate([this, todo = std::move(todoAfterLogin), requireSuccess](bool success) {
        OnAnswer(todo, requireSuccess, success);
    });
}

void GamesServiceManager::OnAnswer(const std::string& todoAfterLogin, bool requireSuccess, bool success) {
    if (success || !requireSuccess) RunCallback(todoAfterLogin);
    if (!success && displayLog) displayLog(Wordings::ERROR_GOOGLE_LOGIN);
    if (onAccountChanged) onAccountChanged();
}

void GamesServiceManager::LogOut() {
    if (!IsLoggedIn()) return;
    service_.SignOut();
    if (displayLog) displayLog(Wordings::INFO_GOOGLE_DISCONNECTED);
    if (onAccountChanged) onAccountChanged();
}

void GamesServiceManager::RegisterCallback(std::string name, Action action) {
    // Registering a name again replaces its action.
    callbacks_[std::move(name)] = std::move(action);
}

void GamesServiceManager::RunCallback(std::string_view callback) {
    if (callback.empty()) return;
    const auto it = callbacks_.find(callback);
    if (it != callbacks_.end() && it->second) it->second();
}

void GamesServiceManager::Step() { service_.Step(); }

}  // namespace felt
