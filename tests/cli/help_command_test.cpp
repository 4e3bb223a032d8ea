// The help of the velmora binary: the whole usage, each command's own help,
// and that both list exactly the options each parser reads.
#include <gtest/gtest.h>

#include <string>

#include "cli/command_table.h"
#include "tests/cli/run_command.h"

namespace velmora {
namespace {

using velmora::testing::RunCommand;

const std::string kVelmora = VELMORA_BINARY;

// Each line of `text` that starts (after its indent) with `option`.
bool ListsOption(const std::string& text, std::string_view option) {
  return text.find("  " + std::string(option) + " ") != std::string::npos ||
         text.find("  " + std::string(option) + "\n") != std::string::npos;
}

TEST(VelmoraHelp, EveryWayToAskPrintsTheCommandsOwnHelp) {
  for (const cli::CommandSpec* command : cli::AllCommands()) {
    const std::string name(command->name);
    const std::string expected = cli::CommandHelp(*command);
    // "-h" after a hand-taking command is not read as a hand.
    for (const std::string& asked : {" help " + name, " " + name + " --help", " " + name + " -h",
                                     " " + name + " 123m -h --seed 1"}) {
      const auto result = RunCommand(kVelmora + asked + " 2>&1");
      EXPECT_EQ(result.status, 0) << asked;
      EXPECT_EQ(result.out, expected) << asked;
    }
    EXPECT_EQ(expected.rfind("usage: velmora " + name, 0), 0u) << expected;
    for (const cli::OptionSpec& option : command->options)
      EXPECT_TRUE(ListsOption(expected, option.name)) << name << " " << option.name;
  }
}

TEST(VelmoraHelp, TheUsageListsEveryOptionOfEveryCommandInOneColumn) {
  const auto usage = RunCommand(kVelmora + " --help");
  EXPECT_EQ(usage.status, 0);
  EXPECT_EQ(RunCommand(kVelmora + " help").out, usage.out);
  EXPECT_EQ(RunCommand(kVelmora + " -h").out, usage.out);
  // Without a command the usage goes to stderr, as an error.
  const auto bare = RunCommand(kVelmora + " 2>&1 >/dev/null");
  EXPECT_EQ(bare.status, 2);
  EXPECT_EQ(bare.out, usage.out);

  const std::string& text = usage.out;
  for (const cli::CommandSpec* command : cli::AllCommands()) {
    const size_t at = text.find("\n  " + std::string(command->name) + " ");
    ASSERT_NE(at, std::string::npos) << command->name;
    for (const cli::OptionSpec& option : command->options) {
      // The command's option lines follow its own line, indented by six.
      const std::string line = "\n      " + std::string(option.name);
      const size_t found = text.find(line, at);
      ASSERT_NE(found, std::string::npos) << command->name << " " << option.name;
      const size_t after = found + line.size();
      EXPECT_TRUE(text[after] == ' ' || text[after] == '\n') << command->name << " " << option.name;
    }
  }
  EXPECT_TRUE(ListsOption(text, "--all"));  // decide's, once missing
  // Every explanation starts in the same column, and no line runs past 100.
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\n', start);
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    EXPECT_LE(line.size(), 100u) << line;
    if (line.rfind("  ", 0) != 0) continue;
    const size_t gap = line.find("  ", 2 + line.find_first_not_of(' '));
    if (gap == std::string::npos) continue;
    EXPECT_EQ(line.find_first_not_of(' ', gap), 34u) << line;
  }
}

TEST(VelmoraHelp, VersionAndMistakenAsks) {
  const auto version = RunCommand(kVelmora + " --version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("velmora ", 0), 0u);
  EXPECT_NE(version.out.find('.'), std::string::npos);
  const char* mistakes[] = {" help nonsense", " help analyse decide", " nonsense --help"};
  for (const char* asked : mistakes) {
    const auto result = RunCommand(kVelmora + asked + " 2>&1");
    EXPECT_EQ(result.status, 2) << asked;
    EXPECT_EQ(result.out.rfind("velmora: ", 0), 0u) << asked << ": " << result.out;
  }
}

// Each parser reads exactly the options of its table: one it does not list,
// or one listed that it never reads, stops the program (status 134) instead
// of the plain refusal of an unknown option checked here.
TEST(VelmoraHelp, EveryParserReadsExactlyTheOptionsItsHelpLists) {
  for (const cli::CommandSpec* command : cli::AllCommands()) {
    const std::string name(command->name);
    const auto result = RunCommand(kVelmora + " " + name + " --not-an-option 2>&1 </dev/null");
    EXPECT_EQ(result.status, 2) << name << ": " << result.out;
    EXPECT_NE(result.out.find("unknown option \"--not-an-option\" (velmora help " + name), std::string::npos)
        << result.out;
  }
}

// A command missing what it needs prints its usage, as one error line.
TEST(VelmoraHelp, AMissingArgumentShowsTheCommandsUsage) {
  for (const char* name : {"tables", "value", "analyse", "decide", "selfplay", "replay", "review", "log", "arena",
                           "arena-merge"}) {
    const auto result = RunCommand(kVelmora + " " + name + " 2>&1 >/dev/null");
    EXPECT_EQ(result.status, 2) << name;
    EXPECT_EQ(result.out, "velmora: " + cli::UsageLine(*cli::FindCommand(name), true) + " (velmora help " + name +
                              " explains each option)\n");
  }
}

}  // namespace
}  // namespace velmora
