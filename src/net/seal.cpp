// Sealing with AES-256-GCM: libcrypto's EVP interface, the topic as additional authenticated data.
#include "net/seal.h"

#include "net/invite.h"

#include <QRandomGenerator>
#include <memory>
#include <openssl/evp.h>

namespace net {

namespace {

// AES-256 takes its key as a bare pointer with no length, so close and open compare the key's size
// with this before libcrypto reads it.
constexpr int kKeyBytes = 32;

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// May hold null when allocation fails, so callers test it first; otherwise the context is freed on
// every return path.
Context newContext() { return Context(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free); }

// The const overload serves inputs; the other goes through data(), which detaches a shared array
// before libcrypto writes into it.
const unsigned char* bytes(const QByteArray& a) { return reinterpret_cast<const unsigned char*>(a.constData()); }
unsigned char* bytes(QByteArray& a) { return reinterpret_cast<unsigned char*>(a.data()); }

} // namespace

QByteArray sealKeyOf(const InviteCode& code)
{
    const QByteArray text = code.text().toLatin1();
    static constexpr char kSalt[] = "brontix2 seal";
    QByteArray key(kKeyBytes, '\0');
    // The salt's length leaves out the terminating zero: 13 bytes, not 14. A failure returns an
    // empty key, which close and open then reject by its size.
    if (PKCS5_PBKDF2_HMAC(text.constData(), static_cast<int>(text.size()), reinterpret_cast<const unsigned char*>(kSalt),
                          static_cast<int>(sizeof kSalt - 1), kSealRounds, EVP_sha256(), kKeyBytes, bytes(key))
        != 1)
        return {};
    return key;
}

QByteArray Seal::close(const QByteArray& topic, const QByteArray& message) const
{
    if (m_key.size() != kKeyBytes)
        return {};
    // GCM ciphertext is as long as its text: a 100-byte message gives 12 + 100 + 16 = 128 bytes.
    QByteArray out(kSealNonceBytes + message.size() + kSealTagBytes, '\0');
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(out.data()), kSealNonceBytes / 4);
    Context ctx = newContext();
    int length = 0;
    // The null output marks the topic as authenticated but not encrypted; it must go in before the
    // text. The tag exists only after the final step.
    if (!ctx || EVP_EncryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(out)) != 1
        || EVP_EncryptUpdate(ctx.get(), nullptr, &length, bytes(topic), static_cast<int>(topic.size())) != 1
        || EVP_EncryptUpdate(ctx.get(), bytes(out) + kSealNonceBytes, &length, bytes(message),
                             static_cast<int>(message.size())) != 1
        || EVP_EncryptFinal_ex(ctx.get(), bytes(out) + kSealNonceBytes + length, &length) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_GET_TAG, kSealTagBytes,
                               bytes(out) + kSealNonceBytes + message.size()) != 1)
        return {};
    return out;
}

std::optional<QByteArray> Seal::open(const QByteArray& topic, const QByteArray& sealed) const
{
    // A shorter input would make textBytes negative; exactly 28 bytes is a sealed empty message.
    if (m_key.size() != kKeyBytes || sealed.size() < kSealOverhead)
        return std::nullopt;
    const qsizetype textBytes = sealed.size() - kSealOverhead;
    QByteArray out(textBytes, '\0');
    QByteArray tag = sealed.right(kSealTagBytes);
    Context ctx = newContext();
    int length = 0;
    // The final step checks the tag, so it must be set before. Until that succeeds the decrypted
    // text is unverified, and a failure discards it.
    if (!ctx || EVP_DecryptInit_ex(ctx.get(), EVP_aes_256_gcm(), nullptr, bytes(m_key), bytes(sealed)) != 1
        || EVP_DecryptUpdate(ctx.get(), nullptr, &length, bytes(topic), static_cast<int>(topic.size())) != 1
        || EVP_DecryptUpdate(ctx.get(), bytes(out), &length, bytes(sealed) + kSealNonceBytes,
                             static_cast<int>(textBytes)) != 1
        || EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_TAG, kSealTagBytes, bytes(tag)) != 1
        || EVP_DecryptFinal_ex(ctx.get(), bytes(out) + length, &length) != 1)
        return std::nullopt;
    return out;
}

} // namespace net
