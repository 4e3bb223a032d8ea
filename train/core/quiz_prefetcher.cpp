#include "train/core/quiz_prefetcher.h"

#include <atomic>
#include <chrono>

namespace velmora::train {

namespace {

bool SameRules(const PlayoutRules& a, const PlayoutRules& b) {
  return a.chowAllowed == b.chowAllowed && a.discardWinAllowed == b.discardWinAllowed &&
         a.flushRule == b.flushRule && a.allPungsRule == b.allPungsRule && a.wild == b.wild;
}

constexpr auto kWaitStep = std::chrono::milliseconds(15);

}  // namespace

// What the search thread shares with the caller. The thread writes under
// the mutex; the stop flag is the caller's, read by the engine.
struct QuizPrefetcher::Search {
  std::mutex mutex;
  std::condition_variable changed;
  std::atomic<bool> stop{false};
  bool done = false;
  std::optional<QuizOffer> offer;
  std::exception_ptr failure;
  QuizProgress progress;
  int reports = 0;  // progress reports so far
  int finished = 0;
  int total = 0;
};

QuizPrefetcher::QuizPrefetcher(QuizEngine& engine, int threads) : engine_(engine), pool_(threads) {}

QuizPrefetcher::~QuizPrefetcher() {
  Stop();
  engine_.SetStopFlag(nullptr);
}

void QuizPrefetcher::Prepare(uint64_t seed, const PlayoutRules& rules) {
  if (search_ && seed == seed_ && SameRules(rules, rules_)) return;
  Stop();
  seed_ = seed;
  rules_ = rules;
  search_ = std::make_unique<Search>();
  Search* search = search_.get();
  engine_.SetStopFlag(&search->stop);
  thread_ = std::thread([this, search, seed, rules] {
    auto blocks = [search](int finished, int total) {
      std::lock_guard lock(search->mutex);
      search->finished = finished;
      search->total = total;
    };
    auto progress = [search](const QuizProgress& done) {
      std::lock_guard lock(search->mutex);
      search->progress = done;
      ++search->reports;
      search->changed.notify_all();
    };
    std::optional<QuizOffer> offer;
    std::exception_ptr failure;
    try {
      offer = engine_.Run(seed, rules, &pool_, blocks, progress);
    } catch (const QuizSearchStopped&) {
      // Abandoned: nothing to keep.
    } catch (...) {
      failure = std::current_exception();
    }
    std::lock_guard lock(search->mutex);
    search->offer = std::move(offer);
    search->failure = failure;
    search->done = true;
    search->changed.notify_all();
  });
}

bool QuizPrefetcher::PreparingFor(const PlayoutRules& rules) const {
  return search_ && SameRules(rules, rules_);
}

bool QuizPrefetcher::Ready() const {
  if (!search_) return false;
  std::lock_guard lock(search_->mutex);
  return search_->done;
}

std::optional<QuizOffer> QuizPrefetcher::Take(const WaitCallback& wait) {
  if (!search_) return std::nullopt;
  Search& search = *search_;
  std::unique_lock lock(search.mutex);
  // Ready at once: no wait and no progress to show. Otherwise every report
  // reaches the caller, the last one before the problem is handed over.
  if (!search.done && wait) {
    int reported = 0;
    for (;;) {
      search.changed.wait_for(lock, kWaitStep, [&] { return search.done || search.reports != reported; });
      const QuizProgress progress = search.progress;
      const int finished = search.finished;
      const int total = search.total;
      reported = search.reports;
      const bool done = search.done;
      lock.unlock();
      if (!wait(progress, finished, total)) return std::nullopt;
      lock.lock();
      if (done && search.reports == reported) break;
    }
  }
  search.changed.wait(lock, [&] { return search.done; });
  std::optional<QuizOffer> offer = std::move(search.offer);
  const std::exception_ptr failure = search.failure;
  lock.unlock();
  Join();
  search_.reset();
  if (failure) std::rethrow_exception(failure);
  return offer;
}

void QuizPrefetcher::Stop() {
  if (search_) search_->stop = true;
  Join();
  search_.reset();
}

void QuizPrefetcher::Join() {
  if (thread_.joinable()) thread_.join();
}

}  // namespace velmora::train
