// The engine's worker threads, made once for the life of the program.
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

  // How the workers are scheduled. Background is for work nobody waits
  // for yet (the quiz searched ahead): the workers take their full share of
  // the processors, but never preempt a thread as it wakes up; so a window
  // served what they prepared is not held up, on few cores, by workers that
  // all wake at once to start on the next piece.
  enum class Scheduling { Normal, Background };

  explicit WorkerPool(int threads = DefaultThreads(), Scheduling scheduling = Scheduling::Normal);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs task(block) for every block in [0, blocks) and returns when all
  // have finished. A `wait` given is called at least once, as soon as the
  // workers have been started, then about every 15 ms until they finish. A second Run while one is in progress (from inside a wait
  // callback) is a programming error and throws std::logic_error: nothing the
  // front end does while waiting may start another evaluation.
  void Run(int blocks, const std::function<void(int block)>& task,
           const WaitCallback& wait = {});

  int threads() const { return static_cast<int>(threads_.size()); }
  bool busy() const;

  // One a processor this program may run on (its CPU affinity).
  static int DefaultThreads();
  // Schedules the calling thread as Background does the workers (Linux's
  // SCHED_BATCH); where that is refused the thread stays as it was.
  static void ScheduleCallingThreadInBackground();
  // The program's pool, made on first use.
  static WorkerPool& Shared();

 private:
  void WorkerMain(Scheduling scheduling);

  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::vector<std::thread> threads_;
  const std::function<void(int)>* task_ = nullptr;
  int next_ = 0;
  int total_ = 0;
  int finished_ = 0;
  bool running_ = false;
  bool stopping_ = false;
};

}  // namespace velmora
