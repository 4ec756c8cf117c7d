// A decision in the making, looked at from the UI thread: a search running on a worker thread of
// its own, or a decision already made. Whoever holds one can ask for the best found so far, or
// cancel it at once.
#pragma once

#include "players/computer_player.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <thread>

namespace players {

class PendingDecision {
public:
    virtual ~PendingDecision() = default;
    // The decision once it is made; nothing while it is still being thought over, or once cancelled.
    virtual std::optional<Decision> poll() = 0;
    // Asks for the best found so far, as soon as may be.
    virtual void hurry() = 0;
    // Stops thinking at once: no decision follows. Returns once nothing of it runs any more.
    virtual void cancel() = 0;
    // Waits for the decision (nothing once cancelled).
    virtual std::optional<Decision> wait() { return poll(); }
};

// A decision that is already made (thought over on this thread, or scripted by a test).
std::unique_ptr<PendingDecision> madeDecision(Decision decision);

// A search on a worker thread (std::jthread). The job reads only what it was given (copied on the
// UI thread beforehand) and returns its best once its stop token is set. Destroying the thinker
// cancels it.
class Thinker final : public PendingDecision {
public:
    using Job = std::function<Decision(std::stop_token)>;
    explicit Thinker(Job job);
    ~Thinker() override;
    Thinker(const Thinker&) = delete;
    Thinker& operator=(const Thinker&) = delete;

    std::optional<Decision> poll() override;
    void hurry() override;
    void cancel() override;

    // Blocks until the decision is made (tests and benchmarks); nothing once cancelled.
    std::optional<Decision> wait() override;

    // Worker threads of all thinkers that have not yet finished: 0 once every thinker has been
    // cancelled or has decided.
    static int running();

private:
    struct Result {
        std::mutex mutex;
        std::optional<Decision> decision;
        std::atomic<bool> ready{false};
    };
    std::shared_ptr<Result> m_result;
    std::jthread m_worker;
    bool m_cancelled = false;
};

} // namespace players
