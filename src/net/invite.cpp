// Invite codes: made from the system's random source, read back forgivingly, and hashed into the
// match's id and its broker password.
#include "net/invite.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <algorithm>

namespace net {

namespace {

constexpr int kAlphabetSize = 32;
constexpr int kMatchIdDigits = 12;
constexpr int kTokenDigits = 32;

QString hashHex(const char* prefix, const QString& code, int digits)
{
    const QByteArray input = QByteArray(prefix) + code.toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha256).toHex().left(digits));
}

// The canonical character a typed one stands for, or 0.
char canonical(QChar typed)
{
    const char16_t c = QChar::toUpper(typed.unicode());
    if (c == u'O')
        return '0';
    if (c == u'I' || c == u'L')
        return '1';
    for (int i = 0; i < kAlphabetSize; ++i)
        if (c == static_cast<char16_t>(InviteCode::kAlphabet[i]))
            return InviteCode::kAlphabet[i];
    return 0;
}

} // namespace

InviteCode InviteCode::generate()
{
    QString text;
    for (int i = 0; i < kLength; ++i)
        text += QLatin1Char(kAlphabet[QRandomGenerator::system()->bounded(kAlphabetSize)]);
    return InviteCode(text);
}

std::optional<InviteCode> InviteCode::parse(QStringView typed)
{
    QString text;
    for (const QChar c : typed) {
        if (c == u'-' || c == u' ')
            continue;
        const char k = canonical(c);
        if (k == 0 || text.size() == kLength)
            return std::nullopt;
        text += QLatin1Char(k);
    }
    if (text.size() != kLength)
        return std::nullopt;
    return InviteCode(text);
}

QString InviteCode::display() const { return m_text.left(kLength / 2) + QLatin1Char('-') + m_text.mid(kLength / 2); }

QString InviteCode::matchId() const { return hashHex("brontix2 match ", m_text, kMatchIdDigits); }

QString InviteCode::token() const { return hashHex("brontix2 token ", m_text, kTokenDigits); }

bool isMatchId(QStringView id)
{
    if (id.size() != kMatchIdDigits)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

} // namespace net
