// Newline-delimited messages from a byte stream, with a bound on a line's length: a longer line is
// skipped to its end (and reported once), so a peer cannot make us buffer more than the bound.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <functional>

namespace net {

class LineReader {
public:
    explicit LineReader(qsizetype maxLength) : m_max(maxLength) {}

    // Feeds bytes as they came. Each complete line (without its "\n", and without a "\r" before
    // it) goes to line; empty lines are skipped. A line that grows past the bound is dropped:
    // overlong hears of it once, as soon as it passes the bound, and the line's bytes up to its
    // end are thrown away as they come.
    void feed(QByteArrayView data, const std::function<void(const QByteArray&)>& line,
              const std::function<void()>& overlong);
    // Bytes of an unfinished line held so far (at most the bound).
    qsizetype buffered() const { return m_buffer.size(); }

private:
    QByteArray m_buffer;
    qsizetype m_max;
    bool m_skipping = false;
};

// The line of a message: the message and its "\n".
QByteArray framedLine(const QByteArray& message);

} // namespace net
