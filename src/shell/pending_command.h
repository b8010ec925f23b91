#pragma once

#include <optional>
#include <string>

namespace velsora {

// How other parts of the program ask the score window to open an exercise: the window reads it on
// its next activation. It holds "Start" while the command line is still to be handled, a path to
// open, "End" when the process is to terminate, or nothing.
class PendingCommand {
public:
    enum class Kind { None, Start, Path, End };

    static PendingCommand none() { return PendingCommand(Kind::None, {}); }
    static PendingCommand start() { return PendingCommand(Kind::Start, {}); }
    static PendingCommand end() { return PendingCommand(Kind::End, {}); }
    static PendingCommand path(std::string path) {
        return PendingCommand(Kind::Path, std::move(path));
    }

    Kind kind() const { return m_kind; }
    bool isNone() const { return m_kind == Kind::None; }
    bool isStart() const { return m_kind == Kind::Start; }
    bool isEnd() const { return m_kind == Kind::End; }
    bool isPath() const { return m_kind == Kind::Path; }
    // The path to open; empty unless isPath().
    const std::string& pathText() const { return m_path; }
    // The value as the program writes it: "", "Start", "End" or the path.
    std::string text() const;

    bool operator==(const PendingCommand&) const = default;

private:
    PendingCommand(Kind kind, std::string path) : m_kind(kind), m_path(std::move(path)) {}

    Kind m_kind;
    std::string m_path;
};

// What an activation of the score window does.
struct ActivationPlan {
    enum class Step {
        // The first activation with an exercise on the command line: open it, with failures
        // dropped silently, and clear the pending command.
        OpenCommandLine,
        // The first activation without a command line: the pending command stays "Start".
        KeepStart,
        // A path handed over: open it with failures reported by the deferred report.
        OpenPending,
        // Nothing pending: the answer score takes the focus.
        FocusScore,
    };
    Step step = Step::FocusScore;
    std::string path;

    bool operator==(const ActivationPlan&) const = default;
};

ActivationPlan planActivation(const PendingCommand& pending,
                              const std::optional<std::string>& commandLinePath);

} // namespace velsora
