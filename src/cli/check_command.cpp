#include "commands.h"

namespace velsora::cli {

void addCheckCommands(CLI::App& /*app*/) {}

} // namespace velsora::cli
