// Invite codes: typed forgivingly, refused when they are no code, and hashed into the match id and
// the broker password exactly as scripts/broker.sh hashes them.
#include "net/invite.h"

#include <QProcess>
#include <QTemporaryDir>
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
    // The text must come back as the same code, so a fresh code may not hold a letter that parsing
    // would change, such as O. A refused text fails here too, since an empty optional equals no
    // code.
    EXPECT_EQ(net::InviteCode::parse(a.text()), a);
    EXPECT_EQ(a.text().size(), net::InviteCode::kLength);
    EXPECT_NE(a, b) << "two draws of 40 bits";
}

TEST(InviteCode, NamesTheMatchAsTheBrokerScriptDoes)
{
    // The id is pinned as a literal for the game and for the script below, so a change to the
    // hashed text or the hash on one side alone fails this test.
    const net::InviteCode code = *net::InviteCode::parse(u"K7M2QX9P");
    // sha256sum of "brontix2 match K7M2QX9P".
    EXPECT_EQ(code.matchId().toStdString(), "40faeeaaf851");
    EXPECT_TRUE(net::isMatchId(code.matchId()));

    QProcess script;
    // The code goes in as a player might type it, so the script has to tidy it the way the parser
    // does before hashing, and print the tidied form.
    script.start(QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh"), {QStringLiteral("derive"), QStringLiteral("k7m2-qx9p")});
    ASSERT_TRUE(script.waitForFinished(30000));
    EXPECT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
    EXPECT_EQ(QString::fromLatin1(script.readAllStandardOutput()).trimmed(),
              QStringLiteral("K7M2QX9P 40faeeaaf851"));
}

TEST(GroupKey, ReadsAKeyAsPlayersTypeItAndAsTheBrokerScriptMakesIt)
{
    struct Case {
        const char* typed;
        const char* key; // nullptr: refused
    };
    // Keys follow the same typing rules as invite codes but need sixteen characters, so ef4o ends
    // as EF40 and a whole invite code is too short.
    const Case cases[] = {
        {"K7M2-QX9P-AB3D-EF4G", "K7M2QX9PAB3DEF4G"}, {"k7m2qx9pab3def4g", "K7M2QX9PAB3DEF4G"},
        {" k7m2 qx9p ab3d ef4o ", "K7M2QX9PAB3DEF40"}, {"K7M2-QX9P", nullptr}, // an invite code is no key
        {"K7M2-QX9P-AB3D-EF4", nullptr},             {"K7M2-QX9P-AB3D-EF4GH", nullptr},
        {"K7M2-QX9P-AB3D-EF4U", nullptr},            {"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::optional<net::GroupKey> key = net::GroupKey::parse(QString::fromLatin1(c.typed));
        ASSERT_EQ(key.has_value(), c.key != nullptr);
        if (key) {
            EXPECT_EQ(key->text().toStdString(), c.key);
        }
    }
    EXPECT_EQ(net::GroupKey::parse(u"K7M2QX9PAB3DEF4G")->display().toStdString(), "K7M2-QX9P-AB3D-EF4G");
    EXPECT_NE(net::GroupKey::generate(), net::GroupKey::generate()) << "two draws of 80 bits";

    // The script's fresh key is one the game reads, and a given one is kept as the game reads it.
    QTemporaryDir dir;
    // The empty entry runs the script without a key, so it has to make one; the second run uses
    // the same directory and must print the key it was given, not the first run's.
    for (const char* given : {"", "k7m2 qx9p ab3d ef4o"}) {
        QStringList args{QStringLiteral("group"), QStringLiteral("--dir"), dir.path() + QStringLiteral("/g")};
        if (*given)
            args << QStringLiteral("--key") << QString::fromLatin1(given);
        QProcess script;
        script.start(QStringLiteral(BRONTIX_SOURCE_DIR "/scripts/broker.sh"), args);
        ASSERT_TRUE(script.waitForFinished(30000));
        ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
        const QString printed = QString::fromLatin1(script.readAllStandardOutput()).trimmed();
        const std::optional<net::GroupKey> key = net::GroupKey::parse(printed);
        ASSERT_TRUE(key.has_value()) << printed.toStdString();
        // Parsing forgives case and missing dashes, so this comparison is what holds the script to
        // the exact form the game displays.
        EXPECT_EQ(printed, key->display());
        if (*given) {
            EXPECT_EQ(key->text(), QStringLiteral("K7M2QX9PAB3DEF40"));
        }
    }
}
