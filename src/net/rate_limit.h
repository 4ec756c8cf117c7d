// A bound on how often something may happen: a bucket of tokens that fills at a steady rate up to
// a burst. What a hostile peer can make us send or log per second stays small however fast it
// sends; what it asks beyond the bound is counted, not done.
#pragma once

#include <QtGlobal>
#include <algorithm>
#include <utility>

namespace net {

class RateLimit {
public:
    // perSecond tokens a second of the clock, at most burst held.
    constexpr RateLimit(int perSecond, int burst) : m_perSecond(perSecond), m_burst(burst), m_tokens(burst * 1000LL) {}

    // One token at nowMs (a monotonic clock in ms): true if there was one; false, counted, if not.
    bool take(qint64 nowMs)
    {
        if (m_at >= 0 && nowMs > m_at)
            m_tokens = std::min<qint64>(m_burst * 1000LL, m_tokens + (nowMs - m_at) * m_perSecond);
        m_at = std::max(m_at, nowMs);
        if (m_tokens < 1000) {
            ++m_missed;
            return false;
        }
        m_tokens -= 1000;
        return true;
    }
    // Times take() said no since the last call.
    int takeMissed() { return std::exchange(m_missed, 0); }

private:
    int m_perSecond;
    int m_burst;
    qint64 m_tokens; // in thousandths
    qint64 m_at = -1;
    int m_missed = 0;
};

} // namespace net
