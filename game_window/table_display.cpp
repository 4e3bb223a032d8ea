// The table view operations of the game window: the seats' pictures, the
// wind markers, a hand's result, the scoreboard, the claim buttons, the
// suggestion line and the voices.
#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#include "game_window/advice_panel.h"
#include "game_window/claim_offer.h"
#include "game_window/danger_display.h"
#include "game_window/result_panel.h"
#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/game_flow_adapter.h"
#include "game_window/keyboard_play.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/seat_pictures.h"
#include "game_window/tile_name_text.h"
#include "game_window/table_layout.h"
#include "game_window/text_fit.h"
#include "game_window/dialog_units.h"
#include "game_window/rule_controls.h"
#include "game_window/zandor_dialog.h"
#include "ui/game_texts.h"
#include "ui/selection_frame.h"

namespace velmora::zandor {

void CZandorDlg::ShowSeat(int seat) {
  const bool faceUp = seat == kEastSeat || revealFlags_[seat] != 0;
  const SeatRecord& record = state_.seats[seat];
  const SeatPictureIds ids = SeatPictures(record, seat, faceUp);
  // Between a claim and its discard the row holds one tile more than the
  // places beside the melds: each tile then moves one place on, the last
  // to the fresh tile's place, so that none lies over a meld.
  const int shift = HandPlaceShift(record);
  for (int i = 0; i < kHandSlots; ++i) {
    const ControlPlace place = PlaceOf(kHandBase[seat] + std::min(i + (i < kHandSlots - 1 ? shift : 0), kHandSlots - 1));
    FindControl(this, kHandBase[seat] + i)->setGeometry(DialogRect(place.x, place.y, place.width, place.height));
  }
  // Slots 13 down to 0: the fresh tile first.
  for (int i = kHandSlots - 1; i >= 0; --i) ShowPicture(kHandBase[seat] + i, ids.hand[i]);
  for (int j = 0; j < kMeldSlots; ++j) ShowPicture(kMeldBase[seat] + j, ids.melds[j]);
  for (int k = 0; k < kDiscardSlots; ++k) ShowPicture(kDiscardBase[seat] + k, ids.discards[k]);
  NameSeatTiles(seat, faceUp);
  // A row that grew holds the last tile thrown; a row that shrank lost it
  // to a claim (or to the next deal).
  const int count = record.discardCount;
  if (count > shownDiscards_[seat])
    lastDiscarder_ = seat;
  else if (count < shownDiscards_[seat] && seat == lastDiscarder_)
    lastDiscarder_ = kNoSeat;
  shownDiscards_[seat] = count;
  PlaceDiscardMark();
  ShowWallCount();
  if (seat == kEastSeat) {
    keyboard_->Refresh();
    danger_->Show(record.hand);
  }
}

void CZandorDlg::ShowWallCount() {
  auto* label = static_cast<QLabel*>(FindControl(this, kWallCountLabel));
  // Dealt and not yet settled: the result texts take the square then.
  if (state_.wallCount == 0 || FindControl(this, kResultTitle)->isVisible()) {
    label->hide();
    return;
  }
  label->setText(tr("余牌\n%1").arg(state_.wallCount - state_.wallPos));
  label->setAccessibleName(tr("牌墙余牌%1张").arg(state_.wallCount - state_.wallPos));
  label->show();
}

void CZandorDlg::PlaceDiscardMark() {
  const int count = lastDiscarder_ == kNoSeat ? 0 : std::min(state_.seats[lastDiscarder_].discardCount, kDiscardSlots);
  if (count == 0) {
    discardMark_->hide();
    return;
  }
  static_cast<ui::SelectionFrame*>(discardMark_)->Frame(*FindControl(this, kDiscardBase[lastDiscarder_] + count - 1));
}

const QWidget& CZandorDlg::discardMark() const { return *discardMark_; }

void CZandorDlg::NameSeatTiles(int seat, bool faceUp) {
  const SeatRecord& record = state_.seats[seat];
  for (int i = 0; i < kHandSlots; ++i)
    FindControl(this, kHandBase[seat] + i)
        ->setAccessibleName(faceUp ? TileNameText(record.hand[i]) : tr("暗牌"));
  for (int m = 0; m < 4; ++m)
    for (int j = 0; j < 4; ++j)
      FindControl(this, kMeldBase[seat] + 4 * m + j)->setAccessibleName(TileNameText(record.melds[m][j]));
  for (int k = 0; k < kDiscardSlots; ++k)
    FindControl(this, kDiscardBase[seat] + k)
        ->setAccessibleName(k < record.discardCount ? TileNameText(record.discards[k]) : QString());
}

void CZandorDlg::RedrawSeat(int seat) {
  ShowSeat(seat);
  // Paint the change and handle the clicks already made before play goes
  // on; the flow refuses every command that does not fit the moment.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void CZandorDlg::ShowWindMarkers() { LightWindMarker(state_.currentSeat); }

void CZandorDlg::LightWindMarker(int lit) {
  for (int seat = 0; seat < kSeatCount; ++seat)
    ShowPicture(kWindMarkerIds[seat], WindMarkerPicture(seat, seat == lit));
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
  FindControl(this, kWallCountLabel)->hide();
  advicePanel_->hide();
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
  resultPanel_->hide();
  advicePanel_->hide();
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
  FindControl(this, kRankTitleLabel)->setToolTip(RankTitleToolTip(state_.statistics));
}

void CZandorDlg::ShowClaimButtons(ClaimButtonSet buttons) {
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i)
    FindControl(this, kClaimButtonIds[i])->setVisible((buttons & (1u << i)) != 0);
  if (buttons == 0) {
    claimOffer_->hide();
    // The question the advice answered is gone.
    if (advicePanel_->isVisible() && state_.promptState != PromptState::DiscardPrompt) advicePanel_->hide();
    // Back to the buttons' own names until the next offer names its tile.
    for (size_t i = 0; i < kClaimButtonIds.size(); ++i) {
      FindControl(this, kClaimButtonIds[i])->setAccessibleName(ClaimButtonName(i));
      FindControl(this, kClaimButtonIds[i])->setToolTip(QString());
    }
    return;
  }
  // The flow records the question (the prompt, the discarder) right after
  // showing the buttons, and then waits for the user: name the offer then.
  QTimer::singleShot(0, this, [this] { ShowClaimOffer(); });
}

void CZandorDlg::ShowClaimOffer() {
  const ClaimButtonSet buttons = flow_ ? flow_->OfferedButtons() : 0;
  const std::vector<ClaimOfferEntry> entries = ClaimOfferEntries(state_, buttons);
  int right = 0, top = height();
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i) {
    QWidget* button = FindControl(this, kClaimButtonIds[i]);
    if (!button->isVisible()) continue;
    right = std::max(right, button->geometry().right() + 1);
    top = std::min(top, button->y());
    // What a screen reader says for the button: the claim with its tile.
    QStringList names;
    for (const ClaimOfferEntry& entry : entries)
      if (entry.buttonId == kClaimButtonIds[i]) names << entry.text;
    if (!names.isEmpty()) {
      button->setAccessibleName(names.join(QStringLiteral(" / ")));
      button->setToolTip(names.join(QLatin1Char('\n')));
    }
  }
  // Clear of the left panel.
  claimOffer_->Show(entries, right, top - 2, kPanelRightPixels + 4);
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

void CZandorDlg::ShowAdvice(const Advice& advice) {
  SetLabelText(kSuggestionLine, AdviceLine(advice));
  const QString details = AdviceDetails(advice);
  FindControl(this, kSuggestionLine)->setToolTip(details);
  const QString safety = danger_->SafetyLine(advice);
  advicePanel_->ShowAdvice(advice, safety);
  if (!safety.isEmpty()) FindControl(this, kSuggestionLine)->setToolTip(details + QLatin1Char('\n') + safety);
  if (advice.kind != AdviceKind::Discard) return;
  // The tile named is selected: Enter (or a confirming click) throws it.
  const HandSlots& hand = state_.seats[kUserSeat].hand;
  for (int slot = kHandSlots - 1; slot >= 0; --slot)
    if (hand[slot] == advice.discard.tile) {
      keyboard_->Select(slot);
      break;
    }
}

void CZandorDlg::ResetSuggestionLine() {
  advicePanel_->hide();
  FindControl(this, kSuggestionLine)->setToolTip(QString());
  SetLabelText(kSuggestionLine, SuggestionBanner());
}

void CZandorDlg::PlayVoice(int voiceId) {
  // A missing clip or sound card only means silence.
  if (options_.voices && soundAction_->isChecked()) options_.voices->PlayVoice(voiceId);
}

}  // namespace velmora::zandor
