// velmora: the command-line front end of the engine.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/checked_output.h"
#include "cli/program_workers.h"
#include "command_line.h"
#include "command_table.h"
#include "engine/quoted_input.h"

namespace {

bool AsksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

int PrintCommandHelp(const velmora::cli::CommandSpec& command) {
  std::fputs(velmora::cli::CommandHelp(command).c_str(), stdout);
  return 0;
}

int UnknownCommand(std::string_view name) {
  velmora::cli::PrintError("unknown command " + velmora::QuotedInput(name) + " (velmora --help lists them)");
  return velmora::cli::kExitBadInput;
}

int RunCommandLine(const std::vector<std::string>& args) {
  using namespace velmora::cli;
  if (args.empty()) {
    std::fputs(GlobalUsage().c_str(), stderr);
    return kExitBadInput;
  }
  if (AsksForHelp(args[0]) || (args[0] == "help" && args.size() == 1)) {
    std::fputs(GlobalUsage().c_str(), stdout);
    return 0;
  }
  if (args[0] == "--version") {
    std::printf("velmora %s\n", VELMORA_VERSION);
    return 0;
  }
  if (args[0] == "help") {
    if (args.size() > 2) {
      PrintError("help takes one command name");
      return kExitBadInput;
    }
    const CommandSpec* command = FindCommand(args[1]);
    return command ? PrintCommandHelp(*command) : UnknownCommand(args[1]);
  }
  const CommandSpec* command = FindCommand(args[0]);
  if (!command) return UnknownCommand(args[0]);
  // "-h" anywhere asks for help: no hand, file name or value reads so.
  for (size_t i = 1; i < args.size(); ++i)
    if (AsksForHelp(args[i])) return PrintCommandHelp(*command);
  // The program's one worker pool, sized and made by the command that needs it.
  ProgramWorkers workers;
  return command->run(std::vector<std::string>(args.begin() + 1, args.end()), workers);
}

}  // namespace

int main(int argc, char** argv) {
  // Whatever a command printed must have reached its reader for it to
  // succeed: a full disk or /dev/full is found here at the latest.
  return velmora::cli::FinishStandardOutput(RunCommandLine(std::vector<std::string>(argv + 1, argv + argc)));
}
