// The next quiz problem, searched while the user still looks at the last.
//
// A search takes seconds (problems are judged until one is close enough to
// be a puzzle), far longer than a user waits happily after a click. So as
// soon as a problem is on screen the next one is searched on a thread of
// its own, and the quiz button usually finds it ready.
//
// The search is QuizEngine::Run for one seed and one set of rules, exactly
// as if it ran on the caller's thread: the problem for a seed does not
// depend on when or where it was searched. It runs on its own worker pool,
// so a compute command or any other evaluation on the program's shared
// pool never finds that pool busy.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "train/core/quiz.h"

namespace velmora::train {

class QuizPrefetcher {
 public:
  // What a waiting caller is told now and then: the search's progress, and
  // the blocks of the problem being judged. Returning false stops waiting.
  using WaitCallback = std::function<bool(const QuizProgress& progress, int finished, int total)>;

  // `engine` is used by the search thread alone while a search runs.
  QuizPrefetcher(QuizEngine& engine, int threads = WorkerPool::DefaultThreads());
  ~QuizPrefetcher();
  QuizPrefetcher(const QuizPrefetcher&) = delete;
  QuizPrefetcher& operator=(const QuizPrefetcher&) = delete;

  // Starts the search for `seed` under `rules`, abandoning any other; a
  // search already running or finished for the same seed and rules is kept.
  void Prepare(uint64_t seed, const PlayoutRules& rules);
  // True while a search for these rules is running or its problem waits.
  bool PreparingFor(const PlayoutRules& rules) const;
  // True when a problem is ready to take.
  bool Ready() const;
  uint64_t seed() const { return seed_; }

  // The prepared problem. Returns it at once when it is ready; otherwise
  // waits, calling `wait` on this thread about every 15 ms and after every
  // judged problem, the last one included. nullopt when nothing was
  // prepared or `wait` returned false (the search goes on). A search that
  // failed throws its exception here.
  std::optional<QuizOffer> Take(const WaitCallback& wait = {});

  // Abandons a running search (within a few hundred rows) and waits for its
  // thread; a finished problem is dropped too.
  void Stop();

 private:
  struct Search;
  void Join();

  QuizEngine& engine_;
  WorkerPool pool_;
  std::unique_ptr<Search> search_;
  std::thread thread_;
  uint64_t seed_ = 0;
  PlayoutRules rules_{};
};

}  // namespace velmora::train
