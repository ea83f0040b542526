// What the "Join by address" field and a join link accept, and the reason given for anything else.
#include <gtest/gtest.h>

#include "session/JoinAddress.h"
#include "ui/Wordings.h"

namespace felt {
namespace {

// Runs each row of one table through Parse. A row with a host must be read into that host and
// port; a row without one must be refused with exactly the reason given.
TEST(JoinAddressTest, AddressesNamesAndLinksAreReadAndAnythingElseGetsItsReason) {
    const struct {
        const char* text;
        const char* host;  // nullptr: refused
        // 7777 where the text names no port; the 0 of a refused row is not compared.
        int port;
        std::string_view reason;
    } cases[] = {
        {"192.168.1.20:7777", "192.168.1.20", 7777, {}},
        {"  192.168.1.20  ", "192.168.1.20", 7777, {}},
        {"[::1]:7800", "::1", 7800, {}},
        {"[fe80::1]", "fe80::1", 7777, {}},
        {"::1", "::1", 7777, {}},
        {"table.example.org:9000", "table.example.org", 9000, {}},
        {"localhost", "localhost", 7777, {}},
        {"felt://10.0.0.5:7000/?room=Gaming%20room&v=V%202.1.0", "10.0.0.5", 7000, {}},
        {"", nullptr, 0, Wordings::ADDRESS_EMPTY},
        {"   ", nullptr, 0, Wordings::ADDRESS_EMPTY},
        {"host:0", nullptr, 0, Wordings::ADDRESS_BAD_PORT},
        {"host:65536", nullptr, 0, Wordings::ADDRESS_BAD_PORT},
        {"host:http", nullptr, 0, Wordings::ADDRESS_BAD_PORT},
        {"[::1]:", nullptr, 0, Wordings::ADDRESS_BAD_PORT},
        {"bad host", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"a;rm -rf /", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"user@host:7777", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"[::1", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"[host]:7777", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"-host", nullptr, 0, Wordings::ADDRESS_NOT_UNDERSTOOD},
        {"felt://host:7777/?code=12ab", nullptr, 0, Wordings::ROOM_CODE_NOT_DIGITS},
    };
    for (const auto& c : cases) {
        std::string_view reason;
        const auto address = JoinAddress::Parse(c.text, reason);
        if (c.host == nullptr) {
            // An EXPECT, so that the remaining rows still run after a wrong one.
            EXPECT_FALSE(address) << c.text;
            EXPECT_EQ(reason, c.reason) << c.text;
            continue;
        }
        // An ASSERT, since the lines below read through the address.
        ASSERT_TRUE(address) << c.text << ": " << reason;
        EXPECT_EQ(address->host, c.host) << c.text;
        EXPECT_EQ(address->port, c.port) << c.text;
    }
    std::string_view reason;
    // The letter itself is fine, as in "localhost", so it is the length that has to be refused.
    EXPECT_FALSE(JoinAddress::Parse(std::string(300, 'a'), reason));
}

TEST(JoinAddressTest, ALinkCarriesTheRoomItsVersionAndItsCodeThereAndBack) {
    JoinAddress address;
    // Kept without brackets. The link adds them, because the colons of the address would otherwise
    // run into the one before the port.
    address.host = "2001:db8::7";
    address.port = 7777;
    // The space and the & have to be escaped: a bare & would end the room's name and start another
    // field.
    address.room = "Salon de jeux & co";
    address.version = "V 2.1.0";
    // The leading zeros show that the code stays text; as a number it would come back as 42.
    address.code = "0042";
    const std::string link = address.Link();
    EXPECT_EQ(link, "felt://[2001:db8::7]:7777/?room=Salon%20de%20jeux%20%26%20co&v=V%202.1.0&code=0042");
    std::string_view reason;
    const auto read = JoinAddress::Parse(link, reason);
    ASSERT_TRUE(read) << reason;
    EXPECT_EQ(read->host, address.host);
    EXPECT_EQ(read->room, address.room);
    EXPECT_EQ(read->version, address.version);
    EXPECT_EQ(read->code, address.code);
    // Also covers the port, which is not compared on its own.
    EXPECT_EQ(read->HostAndPort(), "[2001:db8::7]:7777");

    // Four to eight digits: both lengths pass here, while three and nine digits fail below.
    for (const char* code : {"1234", "12345678", "0000"}) EXPECT_TRUE(JoinAddress::IsRoomCode(code)) << code;
    for (const char* code : {"", "123", "123456789", "12a4", " 1234"}) EXPECT_FALSE(JoinAddress::IsRoomCode(code)) << code;
}

}  // namespace
}  // namespace felt
