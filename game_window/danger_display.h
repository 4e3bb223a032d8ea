// 危险度: each of the user's hand tiles marked with the chance that
// throwing it now lets another seat win on it.
//
// The risks come from the user's own view of the table (game/seat_view.h),
// fed with every event of the game as it happens, so they never use a tile
// the user could not see; the learned model (players/danger_model.h) turns
// the view into a risk per tile kind. Each tile carries a small band at its
// foot: the figure in per cent on green (under 1 %), amber (under 5 %) or
// red (players/danger_level.h). Off by default; the user's choice is kept
// with the program's other settings (user_settings.h).
#pragma once

#include <QCoreApplication>
#include <QString>
#include <array>

#include "game/events.h"
#include "game/game_state.h"
#include "game/seat_view.h"
#include "game/suggestion_advice.h"

class QLabel;
class QWidget;

namespace velmora::zandor {

inline constexpr int kDangerBandSlots = 14;

class DangerDisplay {
  Q_DECLARE_TR_FUNCTIONS(DangerDisplay)

 public:
  // `tiles`: the user's hand slot controls, slot 0 first; each gets a band.
  explicit DangerDisplay(const std::array<QWidget*, kDangerBandSlots>& tiles);

  void SetOn(bool on);
  bool on() const { return on_; }
  // The next event at the table, for the view; any event the view cannot
  // follow leaves it as it was.
  void Apply(const GameEvent& event);
  // Marks the tiles `hand` holds (by slot), or hides every band when the
  // display is off or no hand is in play.
  void Show(const HandSlots& hand);

  const SeatView& view() const { return view_; }
  // The risk shown on a slot, -1 when it shows none.
  double ShownRisk(int slot) const { return shown_[slot]; }
  QString BandText(int slot) const;

  // A line for the suggestion, empty when there is nothing to say: the
  // suggested tile is notably safer than a runner-up of about the same
  // speed (it plays safe, and this is why), or the suggested tile is
  // itself dangerous (a warning). Empty while the display is off.
  QString SafetyLine(const Advice& advice) const;

 private:
  std::array<QLabel*, kDangerBandSlots> bands_{};
  std::array<double, kDangerBandSlots> shown_{};
  SeatView view_;
  bool on_ = false;
};

// Whether two discards' figures are about as fast: ready values or costs
// within 5 % of each other.
bool NearEqualSpeed(const HandJudgement& a, const HandJudgement& b);

}  // namespace velmora::zandor
