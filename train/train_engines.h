// What the training window computes with. The program makes one of each for
// its whole life (the evaluator alone holds 416 MB of rows); tests hand in
// smaller ones and a fixed seed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>

#include "analysis/quiz.h"
#include "engine/hand_value.h"
#include "engine/random.h"
#include "engine/worker_pool.h"

namespace velmora::train {

struct TrainEngines {
  HandValueEvaluator& evaluator;
  QuizEngine& quiz;
  // The program's workers: the computations the window waits for, and the
  // quiz searched ahead as background work.
  WorkerPool& pool;
  // A new seed for every compute and quiz; the clock in whole seconds.
  std::function<uint64_t()> seed = [] { return Random::ClockSeed(); };
  // The record database of the quiz; the user's own (velmora.db in the
  // user's data folder) when empty.
  std::filesystem::path recordFile = {};
};

}  // namespace velmora::train
