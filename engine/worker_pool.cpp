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

WorkerPool& WorkerPool::Shared() {
  static WorkerPool pool;
  return pool;
}

void WorkerPool::ScheduleCallingThreadInBackground() {
  // Same nice value, so the same share of the processors against other
  // programs; only the wake-up preemption is given up. Allowed to any user.
  sched_param none{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &none);
}

WorkerPool::WorkerPool(int threads, Scheduling scheduling) {
  if (threads < 1) threads = 1;
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this, scheduling] { WorkerMain(scheduling); });
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

bool WorkerPool::busy() const {
  std::lock_guard lock(mutex_);
  return running_;
}

void WorkerPool::Run(int blocks, const std::function<void(int)>& task, const WaitCallback& wait) {
  {
    std::lock_guard lock(mutex_);
    if (running_) throw std::logic_error("WorkerPool::Run while another run is in progress");
    if (blocks <= 0) return;
    running_ = true;
    task_ = &task;
    next_ = 0;
    total_ = blocks;
    finished_ = 0;
  }
  work_.notify_all();
  std::unique_lock lock(mutex_);
  // However Run is left (a wait callback may throw), the workers hold the
  // caller's task until they have finished every block: wait for that.
  struct EndOfRun {
    WorkerPool& pool;
    std::unique_lock<std::mutex>& lock;
    ~EndOfRun() {
      if (!lock.owns_lock()) lock.lock();
      pool.done_.wait(lock, [this] { return pool.finished_ >= pool.total_; });
      pool.running_ = false;
      pool.task_ = nullptr;
    }
  } end{*this, lock};
  if (!wait) return;
  // First at once, however short the run: whether the front end is called
  // must not depend on how fast the machine is, or a window (and its tests)
  // would process its events during an evaluation on two cores and never
  // on fifteen. Then about every 15 ms while the workers run.
  do {
    const int finished = finished_;
    lock.unlock();
    wait(finished, blocks);
    lock.lock();
  } while (!done_.wait_for(lock, std::chrono::milliseconds(15), [this] { return finished_ >= total_; }));
}

void WorkerPool::WorkerMain(Scheduling scheduling) {
  if (scheduling == Scheduling::Background) ScheduleCallingThreadInBackground();
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || (task_ && next_ < total_); });
    if (stopping_) return;
    const int block = next_++;
    const std::function<void(int)>* task = task_;
    lock.unlock();
    (*task)(block);
    lock.lock();
    if (++finished_ >= total_) done_.notify_all();
  }
}

}  // namespace velmora
