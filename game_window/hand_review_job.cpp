#include "game_window/hand_review_job.h"

#include <chrono>

#include "players/discard_evaluation.h"
#include "players/sampling.h"

namespace velmora::zandor {

HandReviewJob::HandReviewJob(std::vector<records::LoggedEvent> events, const HandShapeTables& tables,
                             records::ReviewOptions options, WorkerPool& workers, Progress progress,
                             Finished finished) {
  thread_ = std::thread([this, events = std::move(events), &tables, options, &workers, progress = std::move(progress),
                         finished = std::move(finished)] {
    WorkerBlocks blocks(options.samplesPerWorker);
    DiscardEvaluator evaluator(tables, blocks, &workers);
    // The playouts give the workers up to the table's; the sampling of a
    // decision (four blocks of shuffles, well under a millisecond) runs as
    // any other.
    evaluator.SetPriority(WorkerPool::Priority::Background);
    const auto waitWhilePaused = [this] {
      while (paused_ && !cancel_) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    // Inside a decision too: the workers finish the pass they are on and
    // the next one waits, so a hand started meanwhile has the cores within
    // a pass, not a whole decision.
    evaluator.SetWaitCallback([&](int, int) { waitWhilePaused(); });
    const auto step = [&](int done, int total) {
      if (progress) progress(done, total);
      waitWhilePaused();
    };
    step(0, 0);
    const records::ReviewResult result = records::ReviewLog(events, tables, evaluator, options, step, &cancel_);
    finished_ = true;
    if (!cancel_ && finished) finished(result);
  });
}

HandReviewJob::~HandReviewJob() {
  // Must precede the join: it also ends the pause loop, which would otherwise keep a paused job
  // waiting forever.
  cancel_ = true;
  if (thread_.joinable()) thread_.join();
}

}  // namespace velmora::zandor
