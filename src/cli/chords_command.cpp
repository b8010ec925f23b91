#include "commands.h"

namespace velsora::cli {

void addChordsCommand(CLI::App& /*app*/) {}

} // namespace velsora::cli
