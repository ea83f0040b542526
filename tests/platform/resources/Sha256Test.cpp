// The digest the host keeps of each device token: the standard's test vectors, padding across a
// block boundary included, and tokens that differ in one digit give unrelated digests.
#include <gtest/gtest.h>

#include <string>

#include "platform/net/Crc32.h"
#include "platform/resources/Sha256.h"

namespace felt {
namespace {

TEST(Sha256Test, GivesTheStandardsDigests) {
    struct Case {
        std::string text;
        const char* digest;
    };
    const Case cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const Case& c : cases) EXPECT_EQ(Sha256::Of(c.text), c.digest) << c.text.size() << " bytes";
    EXPECT_NE(Sha256::Of("0123456789abcdef0123456789abcdef"), Sha256::Of("0123456789abcdef0123456789abcdee"));
}

TEST(Crc32Test, GivesTheCheckValue) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc32::Of({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
}

}  // namespace
}  // namespace felt
