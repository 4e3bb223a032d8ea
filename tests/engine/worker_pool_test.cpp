// The worker pool's contract with the front ends that wait on it.
#include "engine/worker_pool.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace velmora {
namespace {

// A window processes its events in the wait callback: it must be called on
// every run that asked for one, however fast the workers are (a run of
// empty blocks ends long before the first 15 ms wake-up), with the blocks
// finished so far.
TEST(WorkerPool, CallsTheWaitAtLeastOnceOnEveryRun) {
  for (int threads : {1, 4}) {
    WorkerPool pool(threads);
    for (int blocks : {1, 16}) {
      std::vector<std::atomic<int>> done(blocks);
      int calls = 0;
      bool counted = true;
      pool.Run(
          blocks, [&](int b) { ++done[b]; },
          [&](int finished, int total) {
            ++calls;
            counted = counted && finished >= 0 && finished <= total && total == blocks;
          });
      EXPECT_GE(calls, 1) << threads << " threads, " << blocks << " blocks";
      EXPECT_TRUE(counted);
      for (const auto& d : done) EXPECT_EQ(d.load(), 1);
    }
  }
}

// Nothing done while waiting may start another run; and a callback that
// throws leaves the pool only once every block is done (the blocks use the
// caller's frame), ready for the next run.
TEST(WorkerPool, AWaitThatStartsARunOrThrowsLeavesThePoolSound) {
  WorkerPool pool(3);
  bool refused = false;
  pool.Run(
      2, [](int) {},
      [&](int, int) {
        try {
          pool.Run(1, [](int) {});
        } catch (const std::logic_error&) {
          refused = true;
        }
      });
  EXPECT_TRUE(refused);

  std::atomic<int> blocksDone{0};
  EXPECT_THROW(pool.Run(
                   64, [&](int) { ++blocksDone; }, [](int, int) { throw std::runtime_error("closed"); }),
               std::runtime_error);
  EXPECT_EQ(blocksDone.load(), 64);
  EXPECT_EQ(pool.runs(), 0);
  int again = 0;
  pool.Run(1, [&](int) { ++again; });
  EXPECT_EQ(again, 1);
}

// Work searched ahead runs as batch work, the rest as any thread does, on
// the same workers: each block is scheduled as its run asks.
TEST(WorkerPool, BackgroundBlocksNeverPreemptAWakingThread) {
  WorkerPool pool(2);
  for (int round = 0; round < 2; ++round) {
    for (const auto priority : {WorkerPool::Priority::Normal, WorkerPool::Priority::Background}) {
      std::vector<int> policies(4, -1);
      pool.Run(
          4,
          [&](int b) {
            sched_param param{};
            pthread_getschedparam(pthread_self(), &policies[b], &param);
          },
          {}, priority);
      const int expected = priority == WorkerPool::Priority::Background ? SCHED_BATCH : SCHED_OTHER;
      for (int policy : policies) EXPECT_EQ(policy, expected) << round;
    }
  }
}

// Runs from two threads share the workers: a Normal run that comes while a
// Background run is under way is served before the Background run's blocks
// still waiting, and each run returns with its own blocks done.
TEST(WorkerPool, NormalRunsGoBeforeWaitingBackgroundBlocks) {
  WorkerPool pool(1);
  std::mutex mutex;
  std::vector<std::string> order;
  const auto note = [&](std::string what) {
    std::lock_guard lock(mutex);
    order.push_back(std::move(what));
  };
  std::thread normal;
  pool.Run(
      3,
      [&](int b) {
        note("background " + std::to_string(b));
        if (b != 0) return;
        // The one worker is busy here: the Normal run queues behind this
        // block, ahead of blocks 1 and 2.
        normal = std::thread([&] { pool.Run(2, [&](int n) { note("normal " + std::to_string(n)); }); });
        while (pool.runs() < 2) std::this_thread::yield();
      },
      {}, WorkerPool::Priority::Background);
  normal.join();
  EXPECT_EQ(order, (std::vector<std::string>{"background 0", "normal 0", "normal 1", "background 1",
                                             "background 2"}));
  EXPECT_EQ(pool.runs(), 0);
}

}  // namespace
}  // namespace velmora
