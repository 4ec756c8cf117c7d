// Thinking off the UI thread: one std::jthread per decision, its stop token as "enough", and the
// decision handed over under a mutex.
#include "players/thinking.h"

namespace players {

namespace {

std::atomic<int> s_running{0};

class Made final : public PendingDecision {
public:
    explicit Made(Decision decision) : m_decision(std::move(decision)) {}
    std::optional<Decision> poll() override { return m_decision; }
    void hurry() override {}
    // Emptying the decision is enough here: poll(), and the inherited wait() that calls it, then
    // return nothing.
    void cancel() override { m_decision.reset(); }

private:
    std::optional<Decision> m_decision;
};

} // namespace

std::unique_ptr<PendingDecision> madeDecision(Decision decision) { return std::make_unique<Made>(std::move(decision)); }

Thinker::Thinker(Job job) : m_result(std::make_shared<Result>())
{
    // Counted before the thread exists, so running() cannot miss a worker that has yet to start.
    ++s_running;
    // The worker shares ownership of the result and never touches the Thinker itself.
    m_worker = std::jthread([result = m_result, job = std::move(job)](std::stop_token stop) {
        Decision d = job(stop);
        {
            const std::lock_guard lock(result->mutex);
            result->decision = std::move(d);
        }
        // Set only after the decision is stored, so a poll() that sees it finds a decision.
        result->ready = true;
        --s_running;
    });
}

Thinker::~Thinker() { cancel(); }

std::optional<Decision> Thinker::poll()
{
    if (m_cancelled || !m_result->ready)
        return std::nullopt;
    const std::lock_guard lock(m_result->mutex);
    return m_result->decision;
}

void Thinker::hurry() { m_worker.request_stop(); }

void Thinker::cancel()
{
    // Unlike hurry(), this makes poll() drop even a finished decision. The stop request must
    // precede the join, or the caller would sit out the whole search.
    m_cancelled = true;
    m_worker.request_stop();
    if (m_worker.joinable())
        m_worker.join();
}

std::optional<Decision> Thinker::wait()
{
    if (m_worker.joinable())
        m_worker.join();
    return poll();
}

int Thinker::running() { return s_running; }

} // namespace players
