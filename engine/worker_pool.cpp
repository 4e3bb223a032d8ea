#include "worker_pool.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <stdexcept>

namespace velmora {

int WorkerPool::DefaultThreads() {
  // The processors this program may run on (taskset, a container's CPU
  // set), not all the machine's: more workers than those only take turns on
  // them, and each turn costs the worker's caches.
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
    const int n = CPU_COUNT(&allowed);
    if (n > 0) return n;
  }
  unsigned n = std::thread::hardware_concurrency();
  return n == 0 ? 2 : static_cast<int>(n);
}

namespace {

void SetCallingThreadPolicy(int policy) {
  sched_param none{};
  pthread_setschedparam(pthread_self(), policy, &none);
}

}  // namespace

// One Run's blocks: `next` is the first not yet taken.
struct WorkerPool::Job {
  const std::function<void(int)>* task;
  int total;
  Priority priority;
  std::thread::id caller;
  int next = 0;
  int finished = 0;
};

void WorkerPool::ScheduleCallingThreadInBackground() {
  // Same nice value, so the same share of the processors against other
  // programs; only the wake-up preemption is given up. Allowed to any user.
  SetCallingThreadPolicy(SCHED_BATCH);
}

WorkerPool::WorkerPool(int threads) {
  if (threads < 1) threads = 1;
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this] { WorkerMain(); });
}

WorkerPool::~WorkerPool() {
  {
    // Set under the lock so a worker about to sleep cannot miss the wake-up.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

int WorkerPool::runs() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(jobs_.size());
}

WorkerPool::Job* WorkerPool::NextJob() const {
  Job* background = nullptr;
  for (Job* job : jobs_) {
    if (job->next >= job->total) continue;
    if (job->priority == Priority::Normal) return job;
    if (!background) background = job;
  }
  return background;
}

void WorkerPool::Run(int blocks, const std::function<void(int)>& task, const WaitCallback& wait,
                     Priority priority) {
  Job job{&task, blocks, priority, std::this_thread::get_id()};
  {
    std::lock_guard lock(mutex_);
    for (const Job* other : jobs_)
      if (other->caller == job.caller)
        throw std::logic_error("WorkerPool::Run while another run of this thread is in progress");
    if (blocks <= 0) return;
    jobs_.push_back(&job);
  }
  work_.notify_all();
  std::unique_lock lock(mutex_);
  // However Run is left (a wait callback may throw), the workers hold the
  // caller's task until they have finished every block: wait for that.
  struct EndOfRun {
    WorkerPool& pool;
    Job& job;
    std::unique_lock<std::mutex>& lock;
    ~EndOfRun() {
      if (!lock.owns_lock()) lock.lock();
      pool.done_.wait(lock, [this] { return job.finished >= job.total; });
      std::erase(pool.jobs_, &job);
    }
  } end{*this, job, lock};
  if (!wait) return;
  // First at once, however short the run: whether the front end is called
  // must not depend on how fast the machine is, or a window (and its tests)
  // would process its events during an evaluation on two cores and never
  // on fifteen. Then about every 15 ms while the workers run.
  do {
    const int finished = job.finished;
    lock.unlock();
    wait(finished, blocks);
    lock.lock();
  } while (!done_.wait_for(lock, std::chrono::milliseconds(15),
                           [&job] { return job.finished >= job.total; }));
}

void WorkerPool::WorkerMain() {
  Priority scheduled = Priority::Normal;
  std::unique_lock lock(mutex_);
  for (;;) {
    Job* job = nullptr;
    work_.wait(lock, [&] { return stopping_ || (job = NextJob()) != nullptr; });
    if (stopping_) return;
    const int block = job->next++;
    const std::function<void(int)>* task = job->task;
    const Priority priority = job->priority;
    lock.unlock();
    if (priority != scheduled) {
      SetCallingThreadPolicy(priority == Priority::Background ? SCHED_BATCH : SCHED_OTHER);
      scheduled = priority;
    }
    (*task)(block);
    lock.lock();
    if (++job->finished >= job->total) done_.notify_all();
  }
}

}  // namespace velmora
