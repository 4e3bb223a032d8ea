// velmora tables FILE: writes the hand-shape table file.
#include <chrono>
#include <cstdio>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "engine/table_generator.h"

namespace velmora::cli {

// Exit status: kExitBadInput for wrong arguments, kExitFileError when the write reports an error,
// otherwise 0. --quiet drops only the report line, never an error.
int RunTables(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kTablesCommand);
  bool quiet = args.Flag("--quiet");
  std::vector<std::string> rest = args.Rest();
  // A parse failure prints its own message, while a missing or surplus file name prints the
  // command's usage.
  if (args.failed() || rest.size() != 1) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kTablesCommand);
    return kExitBadInput;
  }
  auto start = std::chrono::steady_clock::now();
  // An empty string means the file was written.
  std::string error = WriteHandShapeTableFile(rest[0]);
  if (!error.empty()) {
    PrintError(error);
    return kExitFileError;
  }
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  if (!quiet)
    std::printf("wrote %s: %d bytes in %.3f s\n", rest[0].c_str(), kHandShapeFileBytes, seconds);
  return 0;
}

}  // namespace velmora::cli
