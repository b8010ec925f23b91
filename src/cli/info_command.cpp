#include "commands.h"

namespace velsora::cli {

void addInfoCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
