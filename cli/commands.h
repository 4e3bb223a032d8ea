// The velmora commands. Each takes the arguments after its name and the
// program's workers, and returns the process exit status.
#pragma once

#include <string>
#include <vector>

#include "cli/program_workers.h"

namespace velmora::cli {

int RunTables(std::vector<std::string> args, ProgramWorkers& workers);
int RunComplete(std::vector<std::string> args, ProgramWorkers& workers);
int RunValue(std::vector<std::string> args, ProgramWorkers& workers);
int RunAnalyse(std::vector<std::string> args, ProgramWorkers& workers);
int RunQuiz(std::vector<std::string> args, ProgramWorkers& workers);
int RunQuizHistory(std::vector<std::string> args, ProgramWorkers& workers);
int RunBench(std::vector<std::string> args, ProgramWorkers& workers);
int RunDecide(std::vector<std::string> args, ProgramWorkers& workers);
int RunSelfplay(std::vector<std::string> args, ProgramWorkers& workers);
int RunStats(std::vector<std::string> args, ProgramWorkers& workers);
int RunReplay(std::vector<std::string> args, ProgramWorkers& workers);
int RunReview(std::vector<std::string> args, ProgramWorkers& workers);
int RunLog(std::vector<std::string> args, ProgramWorkers& workers);
int RunArena(std::vector<std::string> args, ProgramWorkers& workers);
int RunArenaMerge(std::vector<std::string> args, ProgramWorkers& workers);
int RunDangerTrain(std::vector<std::string> args, ProgramWorkers& workers);

}  // namespace velmora::cli
