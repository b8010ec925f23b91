#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "correction/generator_observer.h"

namespace velsora {

// What a run off the user-interface thread last reported, read by the panel's timer.
struct GeneratorProgress {
    std::string phase;
    double phasePercent = -1;
    double stepPercent = -1;
    double sequencePercent = -1;
    int indicator = -1;
};

// Runs one generator job on its own thread. The job reports through the observer this worker
// gives it; the reports are kept for the panel to poll, and Cancel reaches the job at its next
// progress report. Questions are never asked from the job: the panel asks before and after.
class GeneratorWorker : public GeneratorObserver {
public:
    GeneratorWorker() = default;
    GeneratorWorker(const GeneratorWorker&) = delete;
    GeneratorWorker& operator=(const GeneratorWorker&) = delete;
    // Cancels a running job and waits for it.
    ~GeneratorWorker() override;

    // Starts `job`; false while another one runs.
    bool start(std::function<void(GeneratorObserver&)> job);
    bool running() const { return m_running.load(); }
    // The job has returned and not yet been collected: true once, then false.
    bool collectFinished();
    void cancel() { m_cancel.store(true); }
    bool cancelled() const { return m_cancel.load(); }

    GeneratorProgress progress() const;
    // The plain messages the job reported since the last call.
    std::vector<std::string> takeMessages();

    void phaseProgress(std::string_view text, double percent) override;
    void stepProgress(double percent) override;
    void stepFinished() override;
    void indicator(int percent) override;
    void sequenceProgress(double percent) override;
    bool cancelRequested() override { return m_cancel.load(); }
    void message(std::string_view text) override;

private:
    void join();

    std::thread m_thread;
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_finished{false};
    std::atomic<bool> m_cancel{false};
    mutable std::mutex m_mutex;
    GeneratorProgress m_progress;
    std::vector<std::string> m_messages;
};

} // namespace velsora
