// Invite codes: made from the system's random source, read back forgivingly, and hashed into the
// match's id and its seal key; group keys the same way.
#include "net/invite.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QStringList>
#include <algorithm>

namespace net {

namespace {

constexpr int kAlphabetSize = 32;
constexpr int kMatchIdDigits = 12;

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

QString fresh(int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += QLatin1Char(InviteCode::kAlphabet[QRandomGenerator::system()->bounded(kAlphabetSize)]);
    return text;
}

// The canonical text of exactly `length` characters as typed (blanks and dashes left out), or nothing.
std::optional<QString> canonicalText(QStringView typed, int length)
{
    QString text;
    for (const QChar c : typed) {
        if (c == u'-' || c == u' ')
            continue;
        const char k = canonical(c);
        if (k == 0 || text.size() == length)
            return std::nullopt;
        text += QLatin1Char(k);
    }
    if (text.size() != length)
        return std::nullopt;
    return text;
}

// Groups of four, joined by dashes.
QString inFours(const QString& text)
{
    QStringList parts;
    for (int i = 0; i < text.size(); i += 4)
        parts << text.mid(i, 4);
    return parts.join(QLatin1Char('-'));
}

} // namespace

InviteCode InviteCode::generate() { return InviteCode(fresh(kLength)); }

std::optional<InviteCode> InviteCode::parse(QStringView typed)
{
    const std::optional<QString> text = canonicalText(typed, kLength);
    return text ? std::optional<InviteCode>(InviteCode(*text)) : std::nullopt;
}

QString InviteCode::display() const { return inFours(m_text); }

QString InviteCode::matchId() const { return hashHex("brontix2 match ", m_text, kMatchIdDigits); }

GroupKey GroupKey::generate() { return GroupKey(fresh(kLength)); }

std::optional<GroupKey> GroupKey::parse(QStringView typed)
{
    const std::optional<QString> text = canonicalText(typed, kLength);
    return text ? std::optional<GroupKey>(GroupKey(*text)) : std::nullopt;
}

QString GroupKey::display() const { return inFours(m_text); }

bool isMatchId(QStringView id)
{
    if (id.size() != kMatchIdDigits)
        return false;
    return std::all_of(id.begin(), id.end(), [](QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'); });
}

} // namespace net
