// The velmora commands. Each takes the arguments after its name and returns
// the process exit status.
#pragma once

#include <string>
#include <vector>

namespace velmora::cli {

int RunTables(std::vector<std::string> args);
int RunComplete(std::vector<std::string> args);
int RunValue(std::vector<std::string> args);
int RunAnalyse(std::vector<std::string> args);
int RunQuiz(std::vector<std::string> args);
int RunQuizHistory(std::vector<std::string> args);
int RunBench(std::vector<std::string> args);
int RunDecide(std::vector<std::string> args);
int RunSelfplay(std::vector<std::string> args);
int RunStats(std::vector<std::string> args);
int RunReplay(std::vector<std::string> args);
int RunReview(std::vector<std::string> args);
int RunLog(std::vector<std::string> args);
int RunArena(std::vector<std::string> args);
int RunArenaMerge(std::vector<std::string> args);
int RunDangerTrain(std::vector<std::string> args);

}  // namespace velmora::cli
