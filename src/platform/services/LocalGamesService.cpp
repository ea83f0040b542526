#include "platform/services/LocalGamesService.h"

#include <utility>

namespace felt {

void LocalGamesService::Authenticate(SignInAnswer answer) {
    if (answer) waiting_.push_back(std::move(answer));
}

void LocalGamesService::Step() {
    // Taken out first: an answer may ask for another sign-in, which waits for the next frame.
    std::vector<SignInAnswer> due = std::move(waiting_);
    waiting_.clear();
    for (SignInAnswer& answer : due) {
        signedIn_ = !failSignIn;
        answer(signedIn_);
    }
}

}  // namespace felt
