// The table view operations of the game window: the seats' pictures, the
// wind markers, a hand's result, the scoreboard, the claim buttons, the
// suggestion line and the voices.
#include <QCoreApplication>
#include <QLabel>

#include "game/rule_controls.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/keyboard_play.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/seat_pictures.h"
#include "game_window/zandor_dialog.h"
#include "ui/game_texts.h"

namespace velmora::zandor {

void CZandorDlg::ShowSeat(int seat) {
  const bool faceUp = seat == kEastSeat || revealFlags_[seat] != 0;
  const SeatPictureIds ids = SeatPictures(state_.seats[seat], seat, faceUp);
  // Slots 13 down to 0: the fresh tile first.
  for (int i = kHandSlots - 1; i >= 0; --i) ShowPicture(kHandBase[seat] + i, ids.hand[i]);
  for (int j = 0; j < kMeldSlots; ++j) ShowPicture(kMeldBase[seat] + j, ids.melds[j]);
  for (int k = 0; k < kDiscardSlots; ++k) ShowPicture(kDiscardBase[seat] + k, ids.discards[k]);
  NameSeatTiles(seat, faceUp);
  if (seat == kEastSeat) keyboard_->Refresh();
}

namespace {

QString SpokenTileName(TileCode code) { return ui::TileText(code); }

}  // namespace

void CZandorDlg::NameSeatTiles(int seat, bool faceUp) {
  const SeatRecord& record = state_.seats[seat];
  for (int i = 0; i < kHandSlots; ++i)
    FindControl(this, kHandBase[seat] + i)
        ->setAccessibleName(faceUp ? SpokenTileName(record.hand[i]) : tr("暗牌"));
  for (int m = 0; m < 4; ++m)
    for (int j = 0; j < 4; ++j)
      FindControl(this, kMeldBase[seat] + 4 * m + j)->setAccessibleName(SpokenTileName(record.melds[m][j]));
  for (int k = 0; k < kDiscardSlots; ++k)
    FindControl(this, kDiscardBase[seat] + k)
        ->setAccessibleName(k < record.discardCount ? SpokenTileName(record.discards[k]) : QString());
}

void CZandorDlg::RedrawSeat(int seat) {
  ShowSeat(seat);
  // Paint the change and handle the clicks already made before play goes
  // on; the flow refuses every command that does not fit the moment.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CZandorDlg::ShowWindMarkers() {
  for (int seat = 0; seat < kSeatCount; ++seat)
    ShowPicture(kWindMarkerIds[seat], WindMarkerPicture(seat, seat == state_.currentSeat));
}

void CZandorDlg::ToggleReveal(int seat) {
  if (seat < kSouthSeat || seat > kNorthSeat) return;
  revealFlags_[seat] = revealFlags_[seat] ? 0 : 1;
  ShowSeat(seat);
}

void CZandorDlg::ShowHandResult(int outcome) {
  if (outcome >= kSouthSeat && outcome <= kNorthSeat) {
    // The winner's hand face up whatever its reveal flag; the flag stays, so
    // the next deal draws the backs again.
    const SeatRecord& winner = state_.seats[outcome];
    for (int i = kHandSlots - 1; i >= 0; --i)
      ShowPicture(kHandBase[outcome] + i, HandTilePicture(outcome, winner.hand[i], true));
  }
  auto* title = static_cast<QLabel*>(FindControl(this, kResultTitle));
  title->setText(ResultTitleText(outcome));
  title->show();
  auto* text = static_cast<QLabel*>(FindControl(this, kResultText));
  text->setText(ForDisplay(ResultScoreText(state_.handDeltas)));
  text->show();
  ShowWindMarkers();
  ShowScoreboard();
  SetStartEnabled(true);
  keyboard_->Refresh();
}

void CZandorDlg::HideHandResult() {
  FindControl(this, kResultTitle)->hide();
  FindControl(this, kResultText)->hide();
}

void CZandorDlg::ShowScoreboard() {
  for (int seat = 0; seat < kSeatCount; ++seat) FindControl(this, kMatchTotalLabels[seat])->hide();
  for (int seat = 0; seat < kSeatCount; ++seat)
    static_cast<QLabel*>(FindControl(this, kMatchTotalLabels[seat]))
        ->setText(MatchTotalText(seat, state_.matchTotals[seat]));
  for (int seat = 0; seat < kSeatCount; ++seat) FindControl(this, kMatchTotalLabels[seat])->show();
  SetLabelText(kHandHeading, HandHeadingText(state_.handNumber));
  SetLabelText(kDealerLabel, DealerText(state_.dealer));
  SetLabelText(kDifficultyShownLabel, DifficultyText(difficulty_));
  SetLabelText(kStatisticsText, ForDisplay(StatisticsText(state_.statistics)));
  SetLabelText(kRankTitleLabel, RankTitleText(state_.statistics));
}

void CZandorDlg::ShowClaimButtons(ClaimButtonSet buttons) {
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i)
    FindControl(this, kClaimButtonIds[i])->setVisible((buttons & (1u << i)) != 0);
}

void CZandorDlg::HideClaimButtons() { ShowClaimButtons(0); }

void CZandorDlg::SetStartEnabled(bool enabled) { FindControl(this, kStartButton)->setEnabled(enabled); }

void CZandorDlg::SetRuleControlsEnabled(bool enabled) {
  for (int id : kRuleControlIds) FindControl(this, id)->setEnabled(enabled);
  // The difficulty, like the rules, is chosen between matches only.
  for (int id : kDifficultyControlIds) FindControl(this, id)->setEnabled(enabled);
}

// The game's own line ("推荐打出…") in the window's language.
void CZandorDlg::SetSuggestionText(std::u8string_view text) { SetSuggestionText(ui::SuggestionText(text)); }

void CZandorDlg::SetSuggestionText(const QString& text) {
  FindControl(this, kSuggestionLine)->setToolTip(QString());
  SetLabelText(kSuggestionLine, text);
}

void CZandorDlg::ResetSuggestionLine() {
  FindControl(this, kSuggestionLine)->setToolTip(QString());
  SetLabelText(kSuggestionLine, SuggestionBanner());
}

void CZandorDlg::PlayVoice(int voiceId) {
  // A missing clip or sound card only means silence.
  if (options_.voices && soundAction_->isChecked()) options_.voices->PlayVoice(voiceId);
}

}  // namespace velmora::zandor
