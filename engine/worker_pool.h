// The engine's worker threads, made once for the life of the program: the
// program makes its one pool at start and hands it to everything that
// computes, windows, commands and background work alike.
//
// Work is split into a fixed number of blocks chosen by the caller (never by
// the number of threads), and each block's result depends only on its own
// inputs and its own generator; so a computation gives the same figures on
// one core or sixteen. The calling thread does not take blocks: it waits,
// calling the front end's wait callback now and then (a window processes its
// events there), so the window stays responsive while the workers run.
#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace velmora {

class WorkerPool {
 public:
  // Called on the waiting thread with the number of blocks finished so far.
  using WaitCallback = std::function<void(int finished, int total)>;

  // Which runs the workers serve first, and how they are scheduled meanwhile.
  // Background is for work nobody waits for yet (the quiz searched ahead,
  // the review of a hand while the table plays): its blocks are taken only
  // when no Normal run has a block left, so work a window waits for never
  // queues behind it for longer than the blocks already under way; and a
  // worker on a Background block never preempts a thread as it wakes up, so
  // a window served what the work prepared is not held up, on few cores, by
  // workers that all wake at once to start on the next piece. The workers
  // keep their full share of the processors either way.
  enum class Priority { Normal, Background };

  explicit WorkerPool(int threads = DefaultThreads());
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs task(block) for every block in [0, blocks) and returns when all
  // have finished. A `wait` given is called at least once, as soon as the
  // workers have been started, then about every 15 ms until they finish.
  // Runs from different threads may overlap: each waits for its own blocks.
  // A second Run on a thread whose Run is in progress (from inside a wait
  // callback) is a programming error and throws std::logic_error: nothing
  // the front end does while waiting may start another evaluation.
  void Run(int blocks, const std::function<void(int block)>& task, const WaitCallback& wait = {},
           Priority priority = Priority::Normal);

  int threads() const { return static_cast<int>(threads_.size()); }
  // Runs in progress, from all threads.
  int runs() const;

  // One a processor this program may run on (its CPU affinity).
  static int DefaultThreads();
  // Schedules the calling thread as a worker on a Background block (Linux's
  // SCHED_BATCH); where that is refused the thread stays as it was.
  static void ScheduleCallingThreadInBackground();

 private:
  struct Job;
  Job* NextJob() const;
  void WorkerMain();

  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  std::vector<Job*> jobs_;  // in the order they came; each lives in its Run's frame
  bool stopping_ = false;
};

}  // namespace velmora
