#include "train/core/quiz_prefetcher.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>

namespace velmora::train {

namespace {

bool SameRules(const PlayoutRules& a, const PlayoutRules& b) {
  return a.chowAllowed == b.chowAllowed && a.discardWinAllowed == b.discardWinAllowed &&
         a.flushRule == b.flushRule && a.allPungsRule == b.allPungsRule && a.wild == b.wild;
}

constexpr auto kWaitStep = std::chrono::milliseconds(15);

}  // namespace

// What the search thread shares with the caller: everything under the
// mutex, but the stop flag, which the engine reads while it judges.
struct QuizPrefetcher::Chain {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> stop{false};
  std::deque<PreparedQuiz> ready;
  std::exception_ptr failure;
  bool ended = false;     // the thread has left its loop
  QuizProgress progress;  // of the search under way
  int reports = 0;        // progress reports so far
  int finished = 0;       // blocks of the problem being judged
  int total = 0;
};

QuizPrefetcher::QuizPrefetcher(QuizEngine& engine, int threads, int ahead)
    : engine_(engine), pool_(threads, WorkerPool::Scheduling::Background), ahead_(ahead < 1 ? 1 : ahead) {}

// Stop frees the flag along with its chain, so the engine must not be left pointing at it.
QuizPrefetcher::~QuizPrefetcher() {
  Stop();
  engine_.SetStopFlag(nullptr);
}

void QuizPrefetcher::Prepare(uint64_t firstSeed, const PlayoutRules& rules) {
  if (PreparingFor(rules)) return;
  Stop();
  rules_ = rules;
  chain_ = std::make_unique<Chain>();
  Chain* chain = chain_.get();
  engine_.SetStopFlag(&chain->stop);
  thread_ = std::thread([this, chain, firstSeed, rules] {
    // Like the pool's workers: a Take that makes room wakes this thread,
    // and it must not push the taker off its core to start the next search.
    WorkerPool::ScheduleCallingThreadInBackground();
    auto blocks = [chain](int finished, int total) {
      std::lock_guard lock(chain->mutex);
      chain->finished = finished;
      chain->total = total;
    };
    auto progress = [chain](const QuizProgress& done) {
      std::lock_guard lock(chain->mutex);
      chain->progress = done;
      ++chain->reports;
      chain->changed.notify_all();
    };
    for (uint64_t seed = firstSeed;; ++seed) {
      {
        std::unique_lock lock(chain->mutex);
        chain->changed.wait(lock, [&] {
          return chain->stop.load() || static_cast<int>(chain->ready.size()) < ahead_;
        });
        if (chain->stop) break;
        chain->progress = {};
        chain->finished = chain->total = 0;
      }
      try {
        QuizOffer offer = engine_.Run(seed, rules, &pool_, blocks, progress);
        std::lock_guard lock(chain->mutex);
        chain->ready.push_back({std::move(offer), seed});
        // No search is under way until this thread runs again, which as a
        // background thread may be long on a busy machine: a Take waiting
        // for the next problem meanwhile must not see this one's progress.
        chain->progress = {};
        chain->finished = chain->total = 0;
        chain->changed.notify_all();
      } catch (const QuizSearchStopped&) {
        break;  // abandoned: nothing to keep
      } catch (...) {
        std::lock_guard lock(chain->mutex);
        chain->failure = std::current_exception();
        break;
      }
    }
    std::lock_guard lock(chain->mutex);
    chain->ended = true;
    chain->changed.notify_all();
  });
}

bool QuizPrefetcher::PreparingFor(const PlayoutRules& rules) const {
  if (!chain_ || !SameRules(rules, rules_)) return false;
  std::lock_guard lock(chain_->mutex);
  // A thread that has ended still counts while problems it found are left to take.
  return !chain_->ended || !chain_->ready.empty();
}

bool QuizPrefetcher::Ready() const {
  if (!chain_) return false;
  std::lock_guard lock(chain_->mutex);
  return !chain_->ready.empty();
}

std::optional<PreparedQuiz> QuizPrefetcher::Take(const WaitCallback& wait) {
  if (!chain_) return std::nullopt;
  Chain& chain = *chain_;
  std::unique_lock lock(chain.mutex);
  auto settled = [&] { return !chain.ready.empty() || chain.ended; };
  if (!settled() && wait) {
    // No report count equals -1, so the first wait returns at once and the caller hears the
    // progress immediately.
    int reported = -1;
    while (!settled()) {
      chain.changed.wait_for(lock, kWaitStep, [&] { return settled() || chain.reports != reported; });
      const QuizProgress progress = chain.progress;
      const int finished = chain.finished;
      const int total = chain.total;
      reported = chain.reports;
      // The callback runs unlocked, so the search thread can go on reporting meanwhile.
      lock.unlock();
      if (!wait(progress, finished, total)) return std::nullopt;
      lock.lock();
    }
  }
  chain.changed.wait(lock, settled);
  // Problems found before a failure are handed out first: with two ready, the third Take throws.
  // The exception is copied and the lock released beforehand, because Stop takes the same mutex
  // and destroys the chain.
  if (chain.ready.empty()) {
    const std::exception_ptr failure = chain.failure;
    lock.unlock();
    Stop();
    if (failure) std::rethrow_exception(failure);
    return std::nullopt;
  }
  PreparedQuiz taken = std::move(chain.ready.front());
  chain.ready.pop_front();
  chain.changed.notify_all();  // room for one more
  return taken;
}

void QuizPrefetcher::Stop() {
  if (chain_) {
    {
      // Although the flag is atomic, it is set under the mutex; otherwise the thread could test
      // it, miss the notification and sleep on, and the join would never return.
      std::lock_guard lock(chain_->mutex);
      chain_->stop = true;
    }
    chain_->changed.notify_all();
  }
  if (thread_.joinable()) thread_.join();
  chain_.reset();
}

}  // namespace velmora::train
