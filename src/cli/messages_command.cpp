#include "commands.h"

namespace velsora::cli {

void addMessagesCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
