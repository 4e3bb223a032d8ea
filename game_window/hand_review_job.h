// The review of the user's decisions in one hand, computed on a thread of
// its own while the window goes on.
//
// The job has its own sample blocks, so it never touches the evaluator the
// engine seats decide with, and computes on the program's workers as
// background work: the engine seats' blocks go first. While a hand is in
// play it waits too, between two decisions or between two passes of one
// (the passes of a decision take milliseconds), so that it never slows the
// table down.
// Progress and the result are reported through callbacks called on the
// job's thread: the window forwards them to its own thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "engine/hand_shape_tables.h"
#include "engine/worker_pool.h"
#include "records/hand_review.h"
#include "records/mjai_log.h"

namespace velmora::zandor {

class HandReviewJob {
 public:
  using Progress = std::function<void(int done, int total)>;
  using Finished = std::function<void(const records::ReviewResult& result)>;

  // Starts at once. `tables` and `workers` must outlive the job.
  HandReviewJob(std::vector<records::LoggedEvent> events, const HandShapeTables& tables,
                records::ReviewOptions options, WorkerPool& workers, Progress progress, Finished finished);
  // Cancels between decisions and waits for the thread.
  ~HandReviewJob();
  HandReviewJob(const HandReviewJob&) = delete;
  HandReviewJob& operator=(const HandReviewJob&) = delete;

  // While set, the job waits before its next decision.
  void SetPaused(bool paused) { paused_ = paused; }
  bool finished() const { return finished_; }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<bool> paused_{false};
  std::atomic<bool> finished_{false};
  std::thread thread_;
};

}  // namespace velmora::zandor
