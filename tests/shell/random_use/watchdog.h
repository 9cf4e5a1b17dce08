#pragma once

#include <QString>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Ends the process with `report` on standard error when beat() has not been called for `limit`:
// the program under test hangs, and no modal loop of its own will ever give the test back.
class Watchdog {
public:
    Watchdog(std::chrono::seconds limit, std::function<QString()> report);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    void beat();

private:
    void watch();

    const std::chrono::seconds m_limit;
    const std::function<QString()> m_report;
    std::atomic<std::chrono::steady_clock::rep> m_lastBeat;
    std::mutex m_lock;
    std::condition_variable m_stopped;
    bool m_stopping = false;
    std::thread m_thread;
};
