// Field-by-field reading of a network JSON object, with the first failure as its reason.
#include "net/json_fields.h"

#include <algorithm>
#include <cmath>

namespace net {

namespace {

// Characters that would make a line of plain text lie about itself: controls, line and paragraph
// separators, and the marks that reorder text (embeddings, overrides, isolates).
bool deceptive(QChar c)
{
    const char16_t u = c.unicode();
    if ((u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069))
        return true;
    const QChar::Category cat = c.category();
    return cat == QChar::Other_Control || cat == QChar::Separator_Line || cat == QChar::Separator_Paragraph
           || c.isNull();
}

bool asciiIn(QChar c, const char* marks)
{
    const char16_t u = c.unicode();
    if ((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z'))
        return true;
    for (const char* m = marks; *m; ++m)
        if (u == static_cast<char16_t>(*m))
            return true;
    return false;
}

bool pairedSurrogates(const QString& text)
{
    // A pair is stepped over as a whole, so a surrogate that reaches the else branch has no other
    // half: a high one at the end or before something else, or a low one with no high one before
    // it.
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    return true;
}

} // namespace

// An empty text passes for each of the kinds; the least length is checked in JsonFields::text.
bool textOfKind(const QString& text, TextKind kind)
{
    switch (kind) {
    case TextKind::Plain:
        return pairedSurrogates(text) && std::none_of(text.begin(), text.end(), deceptive);
    case TextKind::Character:
        return pairedSurrogates(text) && std::none_of(text.begin(), text.end(), [](QChar c) {
                   return deceptive(c) || c == u'/' || c == u'\\' || c == u'.';
               });
    case TextKind::Peer:
        return std::all_of(text.begin(), text.end(), [](QChar c) { return asciiIn(c, "-_."); });
    case TextKind::Digits:
        return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    case TextKind::Token:
        return std::all_of(text.begin(), text.end(), [](QChar c) { return asciiIn(c, "()*@"); });
    }
    return false;
}

void JsonFields::fail(const QString& key, const QString& what)
{
    // The first failure stays, since later ones may only follow from it. The reason is never
    // empty, if only for its ": ", and that is what turns ok() false.
    if (m_error.isEmpty())
        m_error = m_where + key + QStringLiteral(": ") + what;
}

// The common start of the typed reads: presence first, then the type by the given QJsonValue test.
// A JSON null counts as present and fails on its type. Callers ask ok() before they use the value,
// which covers an earlier failure as well as one made here.
QJsonValue JsonFields::field(const char* key, bool (QJsonValue::*is)() const, const char* expected)
{
    if (!ok())
        return {};
    const QJsonValue v = m_object.value(QLatin1String(key));
    if (v.isUndefined()) {
        fail(QLatin1String(key), QStringLiteral("missing"));
        return {};
    }
    if (!(v.*is)()) {
        fail(QLatin1String(key), QLatin1String(expected) + QStringLiteral(" expected"));
        return {};
    }
    return v;
}

qint64 JsonFields::integer(const char* key, qint64 min, qint64 max)
{
    const QJsonValue v = field(key, &QJsonValue::isDouble, "a number");
    if (!ok())
        return 0;
    const double d = v.toDouble();
    // The range is checked before the cast, since converting a double that qint64 cannot hold is
    // undefined. 3.0 passes as 3; 2.5 fails because its floor is 2. Doubles hold whole numbers
    // exactly up to 2^53 either way, so bounds within that are compared exactly.
    if (d != std::floor(d) || d < static_cast<double>(min) || d > static_cast<double>(max)) {
        fail(QLatin1String(key), QStringLiteral("a whole number ") + QString::number(min) + QStringLiteral(" .. ")
                                     + QString::number(max) + QStringLiteral(" expected"));
        return 0;
    }
    return static_cast<qint64>(d);
}

// False may also mean a failure; ok() tells the two apart.
bool JsonFields::boolean(const char* key)
{
    const QJsonValue v = field(key, &QJsonValue::isBool, "true or false");
    return ok() && v.toBool();
}

QString JsonFields::text(const char* key, TextKind kind, int minLength, int maxLength)
{
    const QJsonValue v = field(key, &QJsonValue::isString, "a string");
    if (!ok())
        return {};
    const QString s = v.toString();
    // Lengths count UTF-16 units, so a character outside the basic plane takes two. Testing the
    // length first also bounds the scan in textOfKind.
    if (s.size() < minLength || s.size() > maxLength) {
        fail(QLatin1String(key), QString::number(minLength) + QStringLiteral(" .. ") + QString::number(maxLength)
                                     + QStringLiteral(" characters expected"));
        return {};
    }
    if (!textOfKind(s, kind)) {
        fail(QLatin1String(key), QStringLiteral("characters that are not allowed there"));
        return {};
    }
    return s;
}

// Only the number of items is checked here; their types are left to the caller.
QJsonArray JsonFields::array(const char* key, int maxItems)
{
    const QJsonValue v = field(key, &QJsonValue::isArray, "an array");
    if (!ok())
        return {};
    const QJsonArray a = v.toArray();
    if (a.size() > maxItems) {
        fail(QLatin1String(key), QStringLiteral("at most ") + QString::number(maxItems) + QStringLiteral(" items expected"));
        return {};
    }
    return a;
}

QJsonObject JsonFields::object(const char* key)
{
    const QJsonValue v = field(key, &QJsonValue::isObject, "an object");
    return ok() ? v.toObject() : QJsonObject{};
}

void JsonFields::only(std::span<const char* const> keys)
{
    if (!ok())
        return;
    for (auto it = m_object.begin(); it != m_object.end(); ++it) {
        const bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == QLatin1String(k); });
        if (!known) {
            // The key is the peer's text: shown quoted and cut short, never as it came.
            QString shown = it.key().left(24);
            // Peer takes only ASCII letters, digits, '-', '_' and '.', so neither odd marks nor
            // half a surrogate pair left by the cut can get into the reason.
            if (!textOfKind(shown, TextKind::Peer))
                shown = QStringLiteral("?");
            fail(shown, QStringLiteral("not a field of this message"));
            return;
        }
    }
}

void JsonFields::adopt(const JsonFields& inner)
{
    // The nested reason is copied as it is: its own reader has already put its m_where in front,
    // and fail() would add this one's too.
    if (ok() && !inner.ok())
        m_error = inner.error();
}

} // namespace net
