/*
 * Checks how a room address is split into scheme, host, port and rest, how it is written back, and
 * which texts are refused. Parse gives an empty optional for a refused text, while ToString and
 * WithHost work on the parts, so a text can come back in a normalised form.
 */
#include <gtest/gtest.h>

#include "session/RoomUri.h"

namespace felt {
namespace {

TEST(DiscoveryRoomUriTest, RoomAddressesSplitIntoTheirParts) {
    struct Case {
        const char* text;
        RoomUri expected;
        const char* written;  // ToString, when it differs from the text
    };
    const std::vector<Case> cases = {
        {"tcp4://pixel-7:7777", {"tcp4", "pixel-7", 7777, ""}, nullptr},
        {"tcp4://192.168.1.20:1", {"tcp4", "192.168.1.20", 1, ""}, nullptr},
        {"kcp+x.1://h:65535/a/b?c=d#e", {"kcp+x.1", "h", 65535, "/a/b?c=d#e"}, nullptr},
        {"tcp6://[::1]:7777", {"tcp6", "::1", 7777, ""}, nullptr},
        {"tcp4://h:0007?x", {"tcp4", "h", 7, "?x"}, "tcp4://h:7?x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<RoomUri> parsed = RoomUri::Parse(c.text);
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, c.expected);
        // Writing starts from the parsed number, so the port text 0007 becomes 7 and comes back as
        // :7; the other rows return unchanged.
        EXPECT_EQ(parsed->ToString(), c.written ? c.written : c.text);
    }
}

TEST(DiscoveryRoomUriTest, AddressesNobodyCouldConnectToAreRefused) {
    for (const char* text : {"",
                             "tcp4://",
                             "tcp4://host",
                             "tcp4://host:",
                             "tcp4://:7777",
                             "tcp4://host:65536",
                             "tcp4://host:-1",
                             "tcp4://host:77x",
                             "tcp4://host:123456",
                             "4tcp://host:1",
                             "tcp4:/host:1",
                             "host:7777",
                             "tcp4://user@host:1",
                             "tcp4://a:b:1",
                             "tcp4://[::1:1",
                             "tcp4://[::1]1",
                             "tcp4://[zz]:1",
                             "tcp4://[]:1",
                             "tcp4://my host:1",
                             "tcp4://host:1/\n",
                             "tcp4://h\x7F:1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(RoomUri::Parse(text));
    }
}

TEST(DiscoveryRoomUriTest, AnotherHostKeepsSchemePortAndRest) {
    const RoomUri uri = *RoomUri::Parse("tcp4://far-away:7777/room?x");
    EXPECT_EQ(uri.WithHost("127.0.0.1").ToString(), "tcp4://127.0.0.1:7777/room?x");
    // An IPv6 host is held without brackets and gets them when written, or its colons would run
    // into the one before the port.
    EXPECT_EQ(uri.WithHost("fe80::2").ToString(), "tcp4://[fe80::2]:7777/room?x");
}

}  // namespace
}  // namespace felt
