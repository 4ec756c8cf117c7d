// Sealing a match's messages for a group's broker: the key a code gives, and a sealed message that
// opens only with that key, on that topic, untouched.
#include "net/invite.h"
#include "net/seal.h"

#include <gtest/gtest.h>

// The code is typed in lower case with a dash, yet must give the key of its bare upper-case text,
// so that players who type it differently still share one key.
TEST(Seal, TheCodesKeyIsPbkdf2OfItsText)
{
    // Python: hashlib.pbkdf2_hmac("sha256", b"K7M2QX9P", b"brontix2 seal", 200000, 32).hex()
    EXPECT_EQ(net::sealKeyOf(*net::InviteCode::parse(u"k7m2-qx9p")).toHex().toStdString(),
              "7268c96d8c3a36e1996333e7f776fc1d825b3116efd1d7e8a386c6fb1eb60549");
}

TEST(Seal, ASealedMessageOpensOnlyWithItsKeyOnItsTopicUntouched)
{
    const net::Seal ours(net::sealKeyOf(*net::InviteCode::parse(u"K7M2QX9P")));
    // Differs from ours in the code's last character only.
    const net::Seal theirs(net::sealKeyOf(*net::InviteCode::parse(u"K7M2QX9Q")));
    const QByteArray topic = "brontix2/match/40faeeaaf851/seat/40faeeaaf851-ABCDEFGH";
    const QByteArray message = R"({"type":"heartbeat","match":"40faeeaaf851","seat":1,"seq":7})";
    const QByteArray sealed = ours.close(topic, message);
    // The sealed form is longer by a fixed amount; the cases below cut it by that same constant.
    ASSERT_EQ(sealed.size(), message.size() + net::kSealOverhead);
    EXPECT_EQ(sealed.indexOf("heartbeat"), -1);
    EXPECT_NE(ours.close(topic, message), sealed) << "a fresh nonce each time";
    EXPECT_EQ(ours.open(topic, sealed), message);
    // The result holds an empty array, which is not the same as the missing value a refusal gives.
    EXPECT_EQ(ours.open(topic, ours.close(topic, {})), QByteArray()) << "an empty message seals too";

    // A copy, since replace() edits in place and the other cases need the sealed bytes intact.
    QByteArray flipped = sealed;
    struct Case {
        const char* name;
        const net::Seal& seal;
        QByteArray topic;
        QByteArray sealed;
    };
    // The successful open above is the baseline these cases depart from. For the text, byte 20
    // becomes x, or y if it was x already, so it differs whatever the nonce made of it.
    const Case refused[] = {
        {"another code's key", theirs, topic, sealed},
        {"moved to another seat's topic", ours, "brontix2/match/40faeeaaf851/seat/40faeeaaf851-RAW", sealed},
        {"a byte of the nonce changed", ours, topic, QByteArray(sealed).replace(0, 1, "\x01")},
        {"a byte of the text changed", ours, topic, flipped.replace(20, 1, sealed.mid(20, 1) == "x" ? "y" : "x")},
        {"the tag cut off", ours, topic, sealed.left(sealed.size() - 1)},
        {"shorter than a seal", ours, topic, sealed.left(net::kSealOverhead - 1)},
        {"in the clear", ours, topic, message},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(c.seal.open(c.topic, c.sealed).has_value());
    }
}
