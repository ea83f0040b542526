/*
 * Asks the system for its host name, turning failure into an empty string.
 */
#include "platform/net/HostName.h"

#include <asio.hpp>

namespace felt {

std::string LocalHostName() {
    asio::error_code ec;
    std::string name = asio::ip::host_name(ec);
    return ec ? std::string{} : name;
}

}  // namespace felt
