// Every velmora command with its options, and the help texts made from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "command_line.h"

namespace velmora::cli {

extern const CommandSpec kTablesCommand, kCompleteCommand, kValueCommand, kAnalyseCommand, kQuizCommand,
    kQuizHistoryCommand, kDecideCommand, kSelfplayCommand, kReplayCommand, kReviewCommand, kLogCommand,
    kStatsCommand, kArenaCommand, kArenaMergeCommand, kDangerTrainCommand, kBenchCommand;

// The commands in the order the usage lists them.
const std::vector<const CommandSpec*>& AllCommands();
// nullptr when there is no command of that name.
const CommandSpec* FindCommand(std::string_view name);

// One command's help: its usage line, what it does, each option on a line.
std::string CommandHelp(const CommandSpec& command);
// The whole usage: every command with every option, in aligned columns.
std::string GlobalUsage();

}  // namespace velmora::cli
