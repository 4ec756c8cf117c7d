// Invite codes: typed forgivingly, refused when they are no code, and hashed into the match id and
// the broker password exactly as scripts/broker.sh hashes them.
#include "net/invite.h"

#include <QProcess>
#include <gtest/gtest.h>

TEST(InviteCode, ReadsACodeAsPlayersTypeIt)
{
    struct Case {
        const char* typed;
        const char* code; // nullptr: refused
    };
    const Case cases[] = {
        {"K7M2QX9P", "K7M2QX9P"},  {"k7m2-qx9p", "K7M2QX9P"},  {" K7M2 QX9P ", "K7M2QX9P"},
        {"K7M2QX9O", "K7M2QX90"},  {"I1L1ABCD", "1111ABCD"},   {"K7M2QX9", nullptr},
        {"K7M2QX9PP", nullptr},    {"K7M2QX9U", nullptr},      {"K7M2QX9!", nullptr},
        {"", nullptr},             {"K7M2_QX9P", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<net::InviteCode> code = net::InviteCode::parse(QString::fromLatin1(c.typed));
        ASSERT_EQ(code.has_value(), c.code != nullptr);
        if (code) {
            EXPECT_EQ(code->text().toStdString(), c.code);
        }
    }
    EXPECT_EQ(net::InviteCode::parse(u"K7M2QX9P")->display().toStdString(), "K7M2-QX9P");
}

TEST(InviteCode, FreshCodesAreCodesAndDiffer)
{
    const net::InviteCode a = net::InviteCode::generate();
    const net::InviteCode b = net::InviteCode::generate();
    EXPECT_EQ(net::InviteCode::parse(a.text()), a);
    EXPECT_EQ(a.text().size(), net::InviteCode::kLength);
    EXPECT_NE(a, b) << "two draws of 40 bits";
}

TEST(InviteCode, NamesTheMatchAndItsPasswordAsTheBrokerScriptDoes)
{
    const net::InviteCode code = *net::InviteCode::parse(u"K7M2QX9P");
    // sha256sum of "brontix2 match K7M2QX9P" and of "brontix2 token K7M2QX9P".
    EXPECT_EQ(code.matchId().toStdString(), "40faeeaaf851");
    EXPECT_EQ(code.token().toStdString(), "cb42597a6d16c7f6adc4f96a083d0f52");
    EXPECT_TRUE(net::isMatchId(code.matchId()));

    QProcess script;
    script.start(QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh"), {QStringLiteral("derive"), QStringLiteral("k7m2-qx9p")});
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLatin1(script.readAllStandardOutput()).trimmed(),
              QStringLiteral("K7M2QX9P 40faeeaaf851 cb42597a6d16c7f6adc4f96a083d0f52"));
}
