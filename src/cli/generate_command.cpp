#include "commands.h"

namespace velsora::cli {

void addGenerateCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
