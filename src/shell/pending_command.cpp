/*
 * Gives a pending command its written form and turns it, together with the command-line path, into
 * the step the score window's activation takes.
 */
#include "pending_command.h"

namespace velsora {

std::string PendingCommand::text() const {
    switch (m_kind) {
    // None and the fallback after the switch both give an empty string.
    case Kind::None:
        return {};
    case Kind::Start:
        return "Start";
    case Kind::End:
        return "End";
    case Kind::Path:
        return m_path;
    }
    return {};
}

ActivationPlan planActivation(const PendingCommand& pending,
                              const std::optional<std::string>& commandLinePath) {
    using Step = ActivationPlan::Step;
    // An empty command-line path counts as no path, so Start is kept.
    if (pending.isStart()) {
        if (commandLinePath && !commandLinePath->empty()) {
            return ActivationPlan{Step::OpenCommandLine, *commandLinePath};
        }
        return ActivationPlan{Step::KeepStart, {}};
    }
    if (pending.isPath()) {
        return ActivationPlan{Step::OpenPending, pending.pathText()};
    }
    // Both None and End reach this line, so an End pending here still only focuses the score.
    return ActivationPlan{Step::FocusScore, {}};
}

} // namespace velsora
