// Invite codes: eight characters a player reads out or types, naming a match. For the broker the
// code gives the match's topic id and the key its messages are sealed with (seal.h); on the LAN the host's
// announcement carries it, so that joiners see which game is theirs. A group key: sixteen such
// characters, the password of a group's broker account (scripts/broker.sh makes it).
#pragma once

#include <QString>
#include <QStringView>
#include <optional>

namespace net {

class InviteCode {
public:
    static constexpr int kLength = 8;
    // Crockford's base 32: digits and capitals without I, L, O and U, which are read as 1, 1, 0
    // or not at all. 8 characters hold 40 bits.
    static constexpr char kAlphabet[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";

    // A fresh code from the system's secure random source (not the match's stream: the code is a
    // secret, and nothing of the match may depend on it).
    static InviteCode generate();
    // A code as typed: letter case, blanks and dashes do not matter, O reads as 0 and I or L as 1.
    // Nothing for anything else.
    static std::optional<InviteCode> parse(QStringView typed);

    QString text() const { return m_text; }    // "K7M2QX9P"
    QString display() const;                   // "K7M2-QX9P"
    // The match's id: 12 lowercase hex digits of SHA-256("brontix2 match " + code). It names the
    // match's topics and its broker account, and does not reveal the code.
    QString matchId() const;

    bool operator==(const InviteCode&) const = default;

private:
    explicit InviteCode(QString text) : m_text(std::move(text)) {}
    QString m_text;
};

// A group's key for its broker: 16 characters of the same alphabet (80 bits), read as forgivingly
// as a code ("K7M2-QX9P-AB3D-EF4G"). Its canonical text is the password of the group's account.
class GroupKey {
public:
    static constexpr int kLength = 16;
    static GroupKey generate();
    static std::optional<GroupKey> parse(QStringView typed);
    QString text() const { return m_text; }    // "K7M2QX9PAB3DEF4G"
    QString display() const;                   // "K7M2-QX9P-AB3D-EF4G"
    bool operator==(const GroupKey&) const = default;

private:
    explicit GroupKey(QString text) : m_text(std::move(text)) {}
    QString m_text;
};

// The user name of every group's broker account.
inline constexpr char kGroupUser[] = "brontix2";

// A match id as the messages carry it: 12 lowercase hex digits.
bool isMatchId(QStringView id);

} // namespace net
