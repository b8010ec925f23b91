/*
 * Runs one job on a background thread and serves as that job's observer. The job's report calls
 * write into shared progress and message state under a mutex, while the user-interface side polls
 * progress() and takeMessages(). The atomic flags m_running, m_finished and m_cancel coordinate
 * the two sides without that lock. start refuses while a job runs, and collectFinished reports a
 * returned job once and joins its thread.
 */
#include "generator_worker.h"

namespace velsora {

GeneratorWorker::~GeneratorWorker() {
    cancel();
    join();
}

void GeneratorWorker::join() {
    if (m_thread.joinable()) {
        m_thread.join();
    }
}

bool GeneratorWorker::start(std::function<void(GeneratorObserver&)> job) {
    if (m_running.load()) {
        return false;
    }
    // A thread that returned but was never collected is still joinable, and assigning to a
    // joinable std::thread calls std::terminate, so it is joined first.
    join();
    m_cancel.store(false);
    m_finished.store(false);
    {
        std::lock_guard lock(m_mutex);
        m_progress = GeneratorProgress{};
        m_messages.clear();
    }
    m_running.store(true);
    m_thread = std::thread([this, job = std::move(job)] {
        job(*this);
        // m_running is cleared before m_finished is set, so once collectFinished sees the job
        // finished, start already accepts a new job.
        m_running.store(false);
        m_finished.store(true);
    });
    return true;
}

bool GeneratorWorker::collectFinished() {
    if (!m_finished.exchange(false)) {
        return false;
    }
    join();
    return true;
}

GeneratorProgress GeneratorWorker::progress() const {
    std::lock_guard lock(m_mutex);
    return m_progress;
}

std::vector<std::string> GeneratorWorker::takeMessages() {
    std::lock_guard lock(m_mutex);
    // Hands back the collected messages and leaves an empty vector in their place, so each message
    // is returned once.
    return std::exchange(m_messages, {});
}

void GeneratorWorker::phaseProgress(std::string_view text, double percent) {
    std::lock_guard lock(m_mutex);
    m_progress.phase = std::string(text);
    m_progress.phasePercent = percent;
}

void GeneratorWorker::stepProgress(double percent) {
    std::lock_guard lock(m_mutex);
    m_progress.stepPercent = percent;
}

void GeneratorWorker::stepFinished() {
    std::lock_guard lock(m_mutex);
    // -1 is the unset value GeneratorProgress starts with.
    m_progress.stepPercent = -1;
}

void GeneratorWorker::indicator(int percent) {
    std::lock_guard lock(m_mutex);
    m_progress.indicator = percent;
}

void GeneratorWorker::sequenceProgress(double percent) {
    std::lock_guard lock(m_mutex);
    m_progress.sequencePercent = percent;
}

void GeneratorWorker::message(std::string_view text) {
    std::lock_guard lock(m_mutex);
    m_messages.emplace_back(text);
}

} // namespace velsora
