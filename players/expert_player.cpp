#include "players/expert_player.h"

#include <algorithm>

#include "engine/steps_to_ready.h"
#include "game/claim_resolution.h"
#include "players/sampling.h"
#include "players/danger_model.h"

namespace velmora {

namespace {

// The sum over the useful draws of a 13 - 3m hand `steps` from ready of
// their live copies times the live useful tiles the best discard after the
// draw leaves; for a ready hand, its live winning tiles.
int LookAhead(const TileCounts& hand, int steps, WildTile wild, const std::array<int8_t, 35>& gone,
              const DiscardWeightTable& weights) {
  const std::vector<UsefulTile> useful = UsefulTiles(hand, wild, gone);
  int total = 0;
  if (steps <= 0) {
    for (const UsefulTile& draw : useful) total += draw.live;
    return total;
  }
  TileCounts drawn = hand;
  for (const UsefulTile& draw : useful) {
    if (draw.live == 0) continue;
    ++drawn[draw.tile];
    total += draw.live * ChooseBaselineDiscard(drawn, wild, gone, weights).shape.live;
    --drawn[draw.tile];
  }
  return total;
}

// 0, 1, 2 for the suits, 3 for the honours.
int KindGroup(TileCode k) { return IsSuited(k) ? k / 10 : 3; }

}  // namespace

std::vector<ExpertCandidate> ExpertCandidates(const TileCounts& counts, WildTile wild,
                                              const std::array<int8_t, 35>& outOfPlay,
                                              const DiscardWeightTable& weights) {
  std::vector<ExpertCandidate> candidates;
  TileCounts after = counts;
  std::array<int8_t, 35> gone = outOfPlay;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (counts[k] == 0 || k == wild) continue;
    --after[k];
    ++gone[k];
    candidates.push_back({k, ShapeOf(after, wild, gone), 0, 0});
    ++after[k];
    --gone[k];
  }
  if (candidates.empty()) return candidates;
  int fewest = candidates[0].shape.steps;
  for (const ExpertCandidate& c : candidates) fewest = std::min(fewest, c.shape.steps);
  for (ExpertCandidate& c : candidates) {
    if (c.shape.steps != fewest) continue;
    --after[c.tile];
    ++gone[c.tile];
    c.lookAhead = LookAhead(after, fewest, wild, gone, weights);
    ++after[c.tile];
    --gone[c.tile];
  }
  // Stable: equal candidates keep the kind order, the lower kind first.
  std::stable_sort(candidates.begin(), candidates.end(), [&](const ExpertCandidate& a, const ExpertCandidate& b) {
    if (a.shape.steps != b.shape.steps) return a.shape.steps < b.shape.steps;
    if (a.lookAhead != b.lookAhead) return a.lookAhead > b.lookAhead;
    if (a.shape.live != b.shape.live) return a.shape.live > b.shape.live;
    return weights[a.tile] > weights[b.tile];
  });
  return candidates;
}

int ChooseExpertCandidate(const std::vector<ExpertCandidate>& candidates, const ExpertSettings& settings) {
  const ExpertCandidate& best = candidates[0];
  const int count = static_cast<int>(candidates.size());
  int chosen = 0;
  if (best.shape.steps >= settings.foldSteps && best.danger >= settings.foldDanger) {
    // Far from ready against a likely wait: the safest tile held, the
    // better by efficiency among equally safe ones.
    for (int i = 1; i < count; ++i)
      if (candidates[i].danger < candidates[chosen].danger) chosen = i;
    return chosen;
  }
  const double nearLook = best.lookAhead * (1 - settings.nearShare);
  for (int i = 1; i < count; ++i) {
    const ExpertCandidate& c = candidates[i];
    if (c.shape.steps != best.shape.steps || c.lookAhead < nearLook) continue;
    if (c.danger <= best.danger - settings.saferMargin && c.danger < candidates[chosen].danger) chosen = i;
  }
  return chosen;
}

ValuePlan ValuePlanOf(const SeatView& view) {
  ValuePlan plan;
  const RuleSettings& rules = view.rules();
  if (rules.FlushRule != 1 && rules.AllPungsRule != 1) return plan;
  const ViewSeat& mine = view.Seat(view.seat());
  const TileCounts counts = view.OwnCounts();
  std::array<int, 4> concealed{};
  int held = 0, pairs = 0;
  for (TileCode k = 1; k <= kKindCount; ++k) {
    if (k == rules.WildTile) continue;
    concealed[KindGroup(k)] += counts[k];
    held += counts[k];
    pairs += counts[k] >= 2;
  }
  int meldGroups = 0;
  bool meldsArePungs = true;
  for (int i = 0; i < mine.meldCount; ++i) {
    const MeldRecord& meld = mine.melds[i].tiles;
    meldGroups |= 1 << KindGroup(meld[0]);
    meldsArePungs = meldsArePungs && !IsRun(meld);
  }
  if (rules.FlushRule == 1) {
    // At most three tiles off one suit and the honours, and no meld off it.
    for (int suit = 0; suit < 3; ++suit)
      if ((meldGroups & ~(1 << suit | 1 << 3)) == 0 && held - concealed[suit] - concealed[3] <= 3)
        plan.flushSuit = suit;
  }
  // Pairs and pungs only: with the melds, five kinds doubled make the shape.
  const int melds = static_cast<int>(counts[0] & kMeldCountMask);
  plan.allPungs = rules.AllPungsRule == 1 && meldsArePungs && pairs + melds >= 5;
  return plan;
}

bool OffPlan(const ValuePlan& plan, TileCode tile) {
  return plan.flushSuit >= 0 && KindGroup(tile) != plan.flushSuit && KindGroup(tile) != 3;
}

ExpertPlayer::ExpertPlayer(ExpertSettings settings) : settings_(settings) {}

TileCode ExpertPlayer::ChooseDiscard(const SeatView& view) {
  std::vector<ExpertCandidate> candidates =
      ExpertCandidates(view.OwnCounts(), view.rules().WildTile, TilesOutOfPlay(view), SeatDiscardWeights(view));
  if (candidates.empty()) return kNoTile;
  for (ExpertCandidate& c : candidates) c.danger = Danger(view, c.tile).probability;
  // A flush in the making throws its off-suit tiles first, even at the cost
  // of a step: the flush pays four or eight times.
  const ValuePlan plan = ValuePlanOf(view);
  std::vector<ExpertCandidate> planned;
  for (const ExpertCandidate& c : candidates)
    if (OffPlan(plan, c.tile) && c.shape.steps <= candidates[0].shape.steps + 1) planned.push_back(c);
  // A fold looks at every tile held.
  if (planned.empty() || (planned[0].shape.steps >= settings_.foldSteps && planned[0].danger >= settings_.foldDanger))
    return candidates[ChooseExpertCandidate(candidates, settings_)].tile;
  return planned[ChooseExpertCandidate(planned, settings_)].tile;
}

ClaimDecision ExpertPlayer::DecideNextSeatClaim(const SeatView& view, int discarder, TileCode t, int32_t options) {
  const ValuePlan plan = ValuePlanOf(view);
  if (OffPlan(plan, t)) return {};
  // A chow ends an all-pungs hand.
  if (plan.allPungs) options &= kPungOption;
  return baseline_.DecideNextSeatClaim(view, discarder, t, options);
}

ClaimDecision ExpertPlayer::DecideFarClaim(const SeatView& view, int discarder, TileCode t) {
  if (OffPlan(ValuePlanOf(view), t)) return {};
  return baseline_.DecideFarClaim(view, discarder, t);
}

}  // namespace velmora
