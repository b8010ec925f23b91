#include "commands.h"

namespace velsora::cli {

void addResaveCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
