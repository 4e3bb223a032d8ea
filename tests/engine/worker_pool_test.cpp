// The worker pool's contract with the front ends that wait on it.
#include "engine/worker_pool.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <stdexcept>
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
  EXPECT_FALSE(pool.busy());
  int again = 0;
  pool.Run(1, [&](int) { ++again; });
  EXPECT_EQ(again, 1);
}

// Work searched ahead runs as batch work, the rest as any thread does.
TEST(WorkerPool, BackgroundWorkersNeverPreemptAWakingThread) {
  for (const auto scheduling : {WorkerPool::Scheduling::Normal, WorkerPool::Scheduling::Background}) {
    WorkerPool pool(2, scheduling);
    std::vector<int> policies(4, -1);
    pool.Run(4, [&](int b) {
      sched_param param{};
      pthread_getschedparam(pthread_self(), &policies[b], &param);
    });
    const int expected = scheduling == WorkerPool::Scheduling::Background ? SCHED_BATCH : SCHED_OTHER;
    for (int policy : policies) EXPECT_EQ(policy, expected);
  }
}

}  // namespace
}  // namespace velmora
