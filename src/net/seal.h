// A match's messages sealed on a group's broker: every member of the group shares one account and
// may see any topic, so a message is encrypted and authenticated with a key that only the match's
// invite code gives (AES-256-GCM through OpenSSL's libcrypto), bound to the topic it travels on.
#pragma once

#include <QByteArray>
#include <optional>

namespace net {

// A random nonce before the ciphertext, the tag after it.
constexpr int kSealNonceBytes = 12;
constexpr int kSealTagBytes = 16;
constexpr int kSealOverhead = kSealNonceBytes + kSealTagBytes;

class InviteCode;

// The key a match's messages are sealed with: PBKDF2-HMAC-SHA256 of the code's text, salt
// "brontix2 seal", kSealRounds rounds, 32 bytes. The rounds make each guess at a code cost as much
// as they do (a code has only 40 bits, and sealed messages can be recorded and tried at leisure);
// a seat derives its key once, in about 40 ms.
constexpr int kSealRounds = 200'000;
QByteArray sealKeyOf(const InviteCode& code);

class Seal {
public:
    // key: 32 bytes (sealKeyOf).
    explicit Seal(QByteArray key) : m_key(std::move(key)) {}
    // The message sealed for this topic, under a fresh nonce from the system's random source.
    // Empty only when libcrypto fails.
    QByteArray close(const QByteArray& topic, const QByteArray& message) const;
    // The message, when sealed under this key for this topic and untouched since; nothing for
    // anything else (another match's, a forgery, a message moved to another seat's topic).
    std::optional<QByteArray> open(const QByteArray& topic, const QByteArray& sealed) const;

private:
    QByteArray m_key;
};

} // namespace net
