// The games service of this build: it keeps the signed-in flag on the phone and talks to no
// network. A sign-in is answered on the next frame, with success unless `failSignIn` is set (for
// tests and for trying the failure path). Several requests are answered in the order asked.
#pragma once

#include <vector>

#include "platform/services/GamesService.h"

namespace felt {

class LocalGamesService : public GamesService {
  public:
    bool failSignIn = false;

    bool IsAuthenticated() const override { return signedIn_; }
    void Authenticate(SignInAnswer answer) override;
    void SignOut() override { signedIn_ = false; }
    void Step() override;

  private:
    bool signedIn_ = false;
    std::vector<SignInAnswer> waiting_;
};

}  // namespace felt
