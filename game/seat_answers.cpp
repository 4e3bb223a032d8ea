#include "game/seat_answers.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "game/seat_player.h"

namespace velmora {

namespace {

int32_t ChowBitOf(ClaimChoice choice) {
  switch (choice) {
    case ClaimChoice::ChowBelow: return kChowBelow;
    case ClaimChoice::ChowAround: return kChowAround;
    default: return kChowAbove;
  }
}

SeatAnswer Answer(AnswerKind kind, TileCode tile = kNoTile) {
  SeatAnswer answer;
  answer.kind = kind;
  answer.tile = tile;
  return answer;
}

// A claim decision as the answer the table carries out.
SeatAnswer ClaimAnswer(const ClaimDecision& decision) {
  switch (decision.choice) {
    case ClaimChoice::None: return Answer(AnswerKind::Pass);
    case ClaimChoice::Kong: return Answer(AnswerKind::OpenKong);
    case ClaimChoice::Pung: return Answer(AnswerKind::Pung, decision.discard);
    default: {
      SeatAnswer chow = Answer(AnswerKind::Chow, decision.discard);
      chow.chowBit = ChowBitOf(decision.choice);
      return chow;
    }
  }
}

class SeatPlayerAnswers : public SeatAnswerer {
 public:
  SeatAnswer AfterDraw(FlowContext& flow, int seat, const DrawOptions& options) override {
    // A player never declines a win; it calls once the hand is over.
    if (options.win) return Answer(AnswerKind::Win);
    // A seat holding nothing but wild tiles has no candidate a player would
    // name; it then throws one anyway.
    TileCode choice = PlayerOf(flow, seat).ChooseDiscard();
    const SeatRecord& record = flow.state.seats[seat];
    if (choice == kNoTile)
      for (TileCode tile : record.hand)
        if (tile != kNoTile) choice = tile;
    // A kong only of the kind the discard choice names, when the draw allows
    // a kong of it.
    if (std::find(options.kongKinds.begin(), options.kongKinds.end(), choice) != options.kongKinds.end())
      return Answer(AnswerKind::Kong, choice);
    SeatAnswer discard = Answer(AnswerKind::Discard, choice);
    discard.fromDraw = record.hand[13] == choice;
    return discard;
  }

  SeatAnswer OnDiscard(FlowContext& flow, int seat, const DiscardQuestion& question) override {
    if (question.offer.win) return Answer(AnswerKind::Win);
    if (question.place == ClaimPlace::Far)
      return ClaimAnswer(PlayerOf(flow, seat).DecideFarClaim(question.discarder, question.tile));
    const ClaimDecision decision =
        PlayerOf(flow, seat).DecideNextSeatClaim(question.discarder, question.tile, question.offer.options);
    // The next seat's kong of a discard stands for its own draw.
    if (decision.choice == ClaimChoice::Kong) return Answer(AnswerKind::Pass);
    return ClaimAnswer(decision);
  }

  SeatAnswer AfterClaim(FlowContext& flow, int seat, TileCode planned) override {
    // The decision always names a tile left after the claim; keep the hand
    // legal should it ever not.
    TileCode discard = planned;
    if (CopiesInHand(flow.state, seat, discard) == 0)
      for (TileCode tile : flow.state.seats[seat].hand)
        if (tile != kNoTile) discard = tile;
    return Answer(AnswerKind::Discard, discard);
  }
};

}  // namespace

SeatAnswerer& PlayerAnswers() {
  static SeatPlayerAnswers answers;
  return answers;
}

SeatAnswerer& AnswererOf(FlowContext& flow, int seat) {
  SeatAnswerer* answerer = flow.answerers[seat];
  if (!answerer) throw std::logic_error("nobody answers for seat " + std::to_string(seat));
  return *answerer;
}

}  // namespace velmora
