// Reading a JSON object from the network field by field: each read checks the field's presence,
// type and range, and the first failure is kept as the one-line reason ("seat: a whole number
// -1 .. 3 expected"). Reads after a failure return empty values and change nothing.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <initializer_list>
#include <span>

namespace net {

enum class TextKind {
    Plain,     // shown to players as plain text: no control, line-separator or bidi-control characters
    Peer,      // a carrier's name for a connection: letters, digits, '-', '_' and '.'
    Character, // a character's base name: plain text without '/', '\' or '.'
    Digits,    // ASCII digits only
    Token,     // ASCII letters, digits and a few marks: a type name, a step record, hex digits
};

class JsonFields {
public:
    explicit JsonFields(const QJsonObject& object, QString where = {}) : m_object(object), m_where(std::move(where)) {}

    bool ok() const { return m_error.isEmpty(); }
    const QString& error() const { return m_error; }
    void fail(const QString& key, const QString& what);

    qint64 integer(const char* key, qint64 min, qint64 max);
    bool boolean(const char* key);
    QString text(const char* key, TextKind kind, int minLength, int maxLength);
    QJsonArray array(const char* key, int maxItems);
    QJsonObject object(const char* key);
    // The object holds no field but these.
    void only(std::initializer_list<const char*> keys) { only(std::span<const char* const>(keys.begin(), keys.size())); }
    void only(std::span<const char* const> keys);
    // Takes over a nested object's failure.
    void adopt(const JsonFields& inner);

private:
    QJsonValue field(const char* key, bool (QJsonValue::*is)() const, const char* expected);

    QJsonObject m_object;
    QString m_where;
    QString m_error;
};

// The text is of that kind (lengths not checked).
bool textOfKind(const QString& text, TextKind kind);

} // namespace net
