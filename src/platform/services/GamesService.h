// What the game asks of a games service: whether the player is signed in, a sign-in that answers
// later with success or failure, and a sign-out. Answers come on the frame thread, from Step, and
// every sign-in request is answered exactly once.
#pragma once

#include <functional>

namespace felt {

class GamesService {
  public:
    using SignInAnswer = std::function<void(bool success)>;

    virtual ~GamesService() = default;

    virtual bool IsAuthenticated() const = 0;
    // Starts a sign-in and returns at once; `answer` runs once, from a later Step.
    virtual void Authenticate(SignInAnswer answer) = 0;
    virtual void SignOut() = 0;
    // Hands the answers that are due to the frame thread.
    virtual void Step() = 0;
};

}  // namespace felt
