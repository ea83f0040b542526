// The secret by which the host knows a phone again after its connection was lost: 128 random
// bits from the system's source, as 32 hexadecimal digits. It goes to the host with each join
// and nowhere else; whoever holds it can take the phone's seat back, so it is never logged.
#pragma once

#include <string>

namespace felt {

class DeviceToken {
public:
    static std::string Make();
};

}  // namespace felt
