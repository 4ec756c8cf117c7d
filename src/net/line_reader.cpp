// Splitting a stream into bounded lines.
#include "net/line_reader.h"

#include <utility>

namespace net {

void LineReader::feed(QByteArrayView data, const std::function<void(const QByteArray&)>& line,
                      const std::function<void()>& overlong)
{
    while (!data.isEmpty()) {
        const qsizetype nl = data.indexOf('\n');
        const QByteArrayView piece = nl < 0 ? data : data.first(nl);
        if (!m_skipping && m_buffer.size() + piece.size() > m_max) {
            // Reported as it passes the bound, so that a line that never ends is heard of too.
            m_skipping = true;
            m_buffer.clear();
            overlong();
        } else if (!m_skipping) {
            m_buffer.append(piece);
        }
        if (nl < 0)
            return;
        data = data.sliced(nl + 1);
        if (std::exchange(m_skipping, false))
            continue;
        QByteArray done = std::exchange(m_buffer, {});
        if (done.endsWith('\r'))
            done.chop(1);
        if (!done.isEmpty())
            line(done);
    }
}

QByteArray framedLine(const QByteArray& message) { return message + '\n'; }

} // namespace net
