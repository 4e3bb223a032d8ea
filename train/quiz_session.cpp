/*
 * Keeps the quiz's score in memory and, while the database can be used, in the quiz record too.
 * Shown starts a problem and remembers its record id, Answered counts clicks against it, and
 * NextReview turns a recorded mistake back into an offer. These three reach the record through
 * Record, which absorbs failures and switches the record off, so the quiz goes on without it.
 * store_ and record_ are set and dropped together.
 */
#include "train/quiz_session.h"

#include <algorithm>
#include <iostream>

#include "cli/quoted_input.h"

namespace velmora::train {

QuizSession::QuizSession(const std::filesystem::path& file) : file_(file) { Open(); }

void QuizSession::Open() {
  // A short wait for another program: the window must not freeze on it,
  // and tries again later (TryAgain).
  records::OpenOptions options;
  options.busyTimeoutMs = records::kWindowBusyTimeoutMs;
  options.statementBusyTimeoutMs = records::kWindowStatementBusyTimeoutMs;
  records::StoreOpening opening =
      file_.empty() ? records::RecordStore::OpenUserDatabase(options) : records::RecordStore::Open(file_, options);
  failure_ = opening.failure;
  offMessage_ = OneLine(opening.message);
  lastTry_ = std::chrono::steady_clock::now();
  // On failure both pointers stay null, and failure_ decides whether another try is made.
  if (!opening.store) return;
  store_ = std::move(opening.store);
  // The record works on the store it is given, so the store must outlive it; store_ is declared
  // first and is therefore destroyed last.
  record_ = std::make_unique<records::QuizRecord>(*store_);
}

QuizSession::~QuizSession() = default;

// Tries at once, whatever the time since the last try; the waiting interval is kept by Record.
bool QuizSession::TryAgain() {
  if (!record_ && failure_ == records::StoreFailure::Busy) {
    lastTry_ = std::chrono::steady_clock::now();
    Open();
  }
  return record_ != nullptr;
}

// Runs a record operation. A record another program holds is tried again
// at most every kWindowRetryMs; any other failure turns the record off for
// the rest of the session (a full disk or a vanished folder will not mend
// itself between two clicks).
template <typename Work>
bool QuizSession::Record(Work&& work) {
  if (!record_ && failure_ == records::StoreFailure::Busy &&
      std::chrono::steady_clock::now() - lastTry_ >= std::chrono::milliseconds(records::kWindowRetryMs))
    TryAgain();
  if (!record_) return false;
  try {
    work(*record_);
    return true;
  } catch (const std::exception& error) {
    // Only a StoreError can count as busy; any other exception turns the record off for good.
    const auto* store = dynamic_cast<const records::StoreError*>(&error);
    const bool busy = store && records::IsBusy(*store);
    failure_ = busy ? records::StoreFailure::Busy : records::StoreFailure::CannotOpen;
    // Has to be composed before store_ is reset below, since it takes the file name from it.
    offMessage_ = OneLine(store_->file().string() + (busy ? " is in use by another program (" : " cannot be written (") +
                          error.what() + ")");
    lastTry_ = std::chrono::steady_clock::now();
    record_.reset();
    store_.reset();
    return false;
  }
}

void QuizSession::Shown(const QuizOffer& offer, uint64_t seed, const PlayoutRules& rules, int rowsPerBlock,
                        int64_t reviewOf) {
  onScreen_ = true;
  attempts_ = 0;
  shownAt_ = std::chrono::steady_clock::now();
  // Stays 0 when the write below fails or the record is off, and Answered then records nothing for
  // this problem, even if the record has come back by that time.
  shownId_ = 0;
  shownFirstId_ = reviewOf;
  records::QuizProblemShown problem;
  problem.tiles = offer.tiles;
  // The record gets plain tiles, with the best one stored separately; NextReview puts the flag
  // back from that.
  for (int i = 0; i < 4; ++i) problem.choices[i] = offer.choices[i] & ~kBestChoiceFlag;
  problem.best = offer.judgement.candidates[0];
  for (int i = 0; i < offer.judgement.candidateCount; ++i)
    problem.candidates.push_back(
        {offer.judgement.candidates[i], offer.judgement.means[i], offer.judgement.ci95[i]});
  problem.chowAllowed = rules.chowAllowed;
  problem.discardWinAllowed = rules.discardWinAllowed;
  problem.seed = seed;
  problem.rowsPerBlock = rowsPerBlock;
  problem.reviewOf = reviewOf;
  Record([&](records::QuizRecord& record) { shownId_ = record.ProblemShown(problem); });
  // A new problem is its own first showing; a review keeps the id it was served under.
  if (!shownFirstId_) shownFirstId_ = shownId_;
}

void QuizSession::Answered(TileCode kind, bool best) {
  if (!onScreen_) return;
  ++attempts_;
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - shownAt_).count();
  // Only the first click scores: wrong and then right adds one answered and none right, and the
  // streak returns to 0. Later clicks are still recorded under their attempt number, with the
  // seconds counted from the showing.
  if (attempts_ == 1) {
    ++sessionAnswered_;
    sessionRight_ += best;
    sessionStreak_ = best ? sessionStreak_ + 1 : 0;
  }
  if (shownId_)
    Record([&](records::QuizRecord& record) { record.Answered(shownId_, attempts_, kind, best, seconds); });
}

QuizScore QuizSession::Score() const {
  QuizScore score;
  score.sessionAnswered = sessionAnswered_;
  score.sessionRight = sessionRight_;
  score.streak = sessionStreak_;
  if (record_) {
    try {
      // Reads without going through Record, so a failed read does not switch the record off.
      score.allTime = record_->Totals();
      score.streak = score.allTime->streak;
    } catch (const std::exception&) {
      // A read that fails leaves the session's own count on screen.
    }
  }
  return score;
}

std::optional<ReviewProblem> QuizSession::NextReview() {
  std::vector<records::QuizMistake> queue;
  // True also means record_ and store_ are still set, which the lines below rely on.
  if (!Record([&](records::QuizRecord& record) { queue = record.ReviewQueue(2); })) return std::nullopt;
  // A damaged problem is left out of the queue; said where a user can find it.
  for (const records::DamagedRow& row : record_->TakeDamaged())
    std::cerr << "train: " << store_->file().string() << ": " << row.Describe() << std::endl;
  for (const records::QuizMistake& mistake : queue) {
    // Compares first showings, because a mistake served again gets a new id each time it is shown.
    if (onScreen_ && mistake.firstId == shownFirstId_) continue;  // not the same one twice running
    const records::QuizProblemShown& p = mistake.showing.problem;
    ReviewProblem review;
    review.offer.tiles = p.tiles;
    // Shown records the tiles but not their counts, so these are tallied anew.
    for (TileCode k : p.tiles) ++review.offer.counts[k];
    ProblemJudgement& judgement = review.offer.judgement;
    judgement.candidateCount = std::min<int>(14, static_cast<int>(p.candidates.size()));
    for (int i = 0; i < judgement.candidateCount; ++i) {
      judgement.candidates[i] = p.candidates[i].tile;
      judgement.means[i] = p.candidates[i].meanSteps;
      judgement.ci95[i] = p.candidates[i].ci95;
    }
    // With best 5, the choices 3, 5, 9, 12 get the flag on the second alone.
    for (int i = 0; i < 4; ++i) review.offer.choices[i] = p.choices[i] + (p.choices[i] == p.best ? kBestChoiceFlag : 0);
    review.seed = p.seed;
    review.rules.chowAllowed = p.chowAllowed;
    review.rules.discardWinAllowed = p.discardWinAllowed;
    review.rowsPerBlock = p.rowsPerBlock;
    review.firstId = mistake.firstId;
    review.misses = mistake.misses;
    return review;
  }
  return std::nullopt;
}

}  // namespace velmora::train
