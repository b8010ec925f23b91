#include "commands.h"

namespace velsora::cli {

void addComposeCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
