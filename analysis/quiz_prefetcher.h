// Quiz problems searched before the user asks for them.
//
// A search takes seconds (problems are judged until one is close enough to
// be a puzzle), far longer than a user waits happily after a click, and
// some searches take several times as long as others. So once the quiz is
// in use, problems are searched on a thread of their own, one seed after
// the other, and up to a few are kept ready: the quiz button takes the
// oldest at once, and a slow search is absorbed by those found before it.
//
// Each search is QuizEngine::Run for one seed and one set of rules, exactly
// as if it ran on the caller's thread: the problem for a seed does not
// depend on when or where it was searched. The searches run on the
// program's worker pool as background work (WorkerPool::Priority::
// Background): a compute command or any other evaluation the window waits
// for takes the workers first, within the blocks already under way; and a
// Take that makes room wakes the search and its workers at once, which on
// two cores used to push the window off its core for tens of milliseconds
// before it could show the problem it had taken.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "analysis/quiz.h"

namespace velmora::train {

// Problems kept ready: enough to ride out a search or two that take several
// times the usual, few enough that an idle window soon stops working.
inline constexpr int kQuizProblemsAhead = 3;

struct PreparedQuiz {
  QuizOffer offer;
  uint64_t seed = 0;  // the problem is QuizEngine::Run(seed, rules)
};

class QuizPrefetcher {
 public:
  // What a waiting caller is told now and then: the progress of the search
  // under way, and the blocks of the problem it judges. Returning false
  // stops waiting.
  using WaitCallback = std::function<bool(const QuizProgress& progress, int finished, int total)>;

  // `engine` is used by the search thread alone while searches run;
  // `workers` (the program's) must outlive the prefetcher.
  QuizPrefetcher(QuizEngine& engine, WorkerPool& workers, int ahead = kQuizProblemsAhead);
  ~QuizPrefetcher();
  QuizPrefetcher(const QuizPrefetcher&) = delete;
  QuizPrefetcher& operator=(const QuizPrefetcher&) = delete;

  // Starts searching the problems of seeds firstSeed, firstSeed + 1, ...
  // under `rules`, abandoning searches under other rules; searches already
  // going on under the same rules are kept, whatever their seeds.
  void Prepare(uint64_t firstSeed, const PlayoutRules& rules);
  // True while searches for these rules go on or their problems wait.
  bool PreparingFor(const PlayoutRules& rules) const;
  // True when a problem is ready to take.
  bool Ready() const;

  // The oldest problem found. Returns it at once when one is ready;
  // otherwise waits, calling `wait` on this thread about every 15 ms and
  // after every judged problem. nullopt when nothing is being prepared or
  // `wait` returned false (the search goes on). A search that failed
  // throws its exception here.
  std::optional<PreparedQuiz> Take(const WaitCallback& wait = {});

  // Abandons the running search (within a few hundred rows), waits for its
  // thread and drops the problems found.
  void Stop();

 private:
  struct Chain;

  QuizEngine& engine_;
  WorkerPool& workers_;
  int ahead_;
  std::unique_ptr<Chain> chain_;
  std::thread thread_;
  PlayoutRules rules_{};
};

}  // namespace velmora::train
