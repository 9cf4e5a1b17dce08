/*
 * A second thread wakes once a second, compares the clock with the last beat and aborts the
 * process once the silence exceeds the limit.
 */
#include "watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace {
std::chrono::steady_clock::rep now() {
    return std::chrono::steady_clock::now().time_since_epoch().count();
}
}  // namespace

// The thread starts in the last initialiser, so everything it reads has already been built.
Watchdog::Watchdog(std::chrono::seconds limit, std::function<QString()> report)
    : m_limit(limit),
      m_report(std::move(report)),
      m_lastBeat(now()),
      m_thread([this] { watch(); }) {}

Watchdog::~Watchdog() {
    {
        // Changing the flag under the lock keeps the notification from falling between the
        // thread's test of it and its wait.
        const std::lock_guard guard(m_lock);
        m_stopping = true;
    }
    m_stopped.notify_one();
    m_thread.join();
}

void Watchdog::beat() {
    m_lastBeat = now();
}

void Watchdog::watch() {
    std::unique_lock guard(m_lock);
    while (!m_stopped.wait_for(guard, std::chrono::seconds(1), [this] { return m_stopping; })) {
        const std::chrono::steady_clock::duration quiet(now() - m_lastBeat);
        if (quiet > m_limit) {
            std::fprintf(stderr, "FAIL: nothing happened for %lld s, the program hangs\n%s\n",
                         static_cast<long long>(m_limit.count()), qPrintable(m_report()));
            std::fflush(stderr);
            std::abort();
        }
    }
}
