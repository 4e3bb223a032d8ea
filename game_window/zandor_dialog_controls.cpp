// The main window's controls: made from the table layout's places, then
// the window's own (the wall's count, the review button, the player's
// switches), and moved to fit texts longer than the Chinese ones.
#include "game_window/zandor_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "game_window/control_ids.h"
#include "game_window/control_lookup.h"
#include "game_window/danger_display.h"
#include "game_window/dialog_units.h"
#include "game_window/picture_control.h"
#include "game_window/scoreboard_texts.h"
#include "game_window/table_layout.h"
#include "game_window/text_fit.h"
#include "game_window/window_fonts.h"
#include "ui/language.h"

namespace velmora::zandor {

namespace {

// Text colours of the labels; the labels have no background of their own.
const QColor kHeadlineColour(128, 218, 128);   // result, headings, rank title
const QColor kSuggestionColour(218, 218, 28);  // the suggestion line

void SetTextColour(QWidget* control, const QColor& colour) {
  QPalette palette = control->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::Text, colour);
  palette.setColor(QPalette::ButtonText, colour);
  control->setPalette(palette);
}

}  // namespace

void CZandorDlg::CreateControls() {
  const QFont small = SmallLabelFont();
  const QFont large = LargeLabelFont();
  std::array<QButtonGroup*, 3> radioGroups{};  // wild tile, missing group, difficulty
  int groupIndex = -1;

  for (const ControlPlace& place : MainWindowControls()) {
    QWidget* control = nullptr;
    const QString text = place.text ? QCoreApplication::translate("TableLayout", place.text) : QString();
    switch (place.kind) {
      case ControlKind::Picture:
      case ControlKind::ClickPicture:
        control = new PictureControl(this);
        break;
      case ControlKind::Label:
      case ControlKind::CentredLabel:
      case ControlKind::CentredBoth: {
        auto* label = new QLabel(text, this);
        label->setAlignment(place.kind == ControlKind::Label         ? Qt::AlignLeft | Qt::AlignTop
                            : place.kind == ControlKind::CentredLabel ? Qt::AlignHCenter | Qt::AlignTop
                                                                      : Qt::AlignCenter);
        control = label;
        break;
      }
      case ControlKind::CheckBox:
        control = new QCheckBox(text, this);
        break;
      case ControlKind::FirstRadio:
        radioGroups[++groupIndex] = new QButtonGroup(this);
        [[fallthrough]];
      case ControlKind::Radio: {
        auto* radio = new QRadioButton(text, this);
        radioGroups[groupIndex]->addButton(radio, place.id);
        control = radio;
        break;
      }
      case ControlKind::PushButton: {
        auto* button = new QPushButton(text, this);
        button->setAutoDefault(false);
        control = button;
        break;
      }
    }
    SetControlId(control, place.id);
    control->setGeometry(DialogRect(place.x, place.y, place.width, place.height));
    if (place.font == LabelFontSize::Small) control->setFont(small);
    if (place.font == LabelFontSize::Large) control->setFont(large);
    control->setAutoFillBackground(false);
    control->setVisible(place.shownAtStart);
  }

  // The picture buttons have no text of their own to be read out.
  for (size_t i = 0; i < kClaimButtonIds.size(); ++i)
    FindControl(this, kClaimButtonIds[i])->setAccessibleName(ClaimButtonName(i));
  const std::array<std::pair<int, const char*>, 5> spoken = {{{kWindMarkerIds[kEastSeat], QT_TRANSLATE_NOOP("TableControls", "东家（您）")},
                                                             {kWindMarkerIds[kSouthSeat], QT_TRANSLATE_NOOP("TableControls", "南家：明牌/暗牌")},
                                                             {kWindMarkerIds[kWestSeat], QT_TRANSLATE_NOOP("TableControls", "西家：明牌/暗牌")},
                                                             {kWindMarkerIds[kNorthSeat], QT_TRANSLATE_NOOP("TableControls", "北家：明牌/暗牌")},
                                                             {kCentreSquare, QT_TRANSLATE_NOOP("TableControls", "牌桌")}}};
  for (const auto& [id, name] : spoken) FindControl(this, id)->setAccessibleName(QCoreApplication::translate("TableControls", name));

  for (int id : {kResultTitle, kResultText, kRankTitleLabel, kHandHeading, kHistoryHeading, kRulesHeading})
    SetTextColour(FindControl(this, id), kHeadlineColour);
  SetTextColour(FindControl(this, kSuggestionLine), kSuggestionColour);
  startButton_ = FindControlAs<QPushButton>(this, kStartButton);

  // The wall's count on the centre square, under the result texts' place.
  auto* wall = new QLabel(this);
  SetControlId(wall, kWallCountLabel);
  wall->setAlignment(Qt::AlignCenter);
  wall->setGeometry(DialogRect(314, 160, 103, 50));
  wall->setFont(LargeLabelFont());
  SetTextColour(wall, QColor(200, 220, 255));
  wall->setAttribute(Qt::WA_TransparentForMouseEvents);
  wall->hide();

  // Left of "帮助", on the same row: the review of the last hand.
  reviewButton_ = new QPushButton(tr("复盘"), this);
  reviewButton_->setAutoDefault(false);
  SetControlId(reviewButton_, kReviewButton);
  reviewButton_->setGeometry(DialogRect(420, 379, 50, 14));
  reviewButton_->setEnabled(false);
  reviewButton_->setToolTip(tr("每盘结束后，AI在后台复盘你的每一个决定"));

  // The player's own switches, where a player looks for them: below the
  // rule box, enabled during a match too.
  auto* sound = new QCheckBox(tr("声音"), this);
  SetControlId(sound, kSoundBox);
  sound->setGeometry(DialogRect(16, 345, 40, 10));
  auto* confirm = new QCheckBox(tr("出牌确认"), this);
  SetControlId(confirm, kConfirmDiscardBox);
  confirm->setGeometry(DialogRect(58, 345, 62, 10));
  confirm->setToolTip(tr("打开后：单击手牌选中，再次单击或按Enter打出"));
  auto* danger = new QCheckBox(tr("危险度"), this);
  SetControlId(danger, kDangerBox);
  danger->setGeometry(DialogRect(16, 356, 44, 10));
  danger->setToolTip(tr("打开后：每张手牌下方显示打出后别家胡这张牌的可能（只看你能看到的牌）"));
  std::array<QWidget*, kDangerBandSlots> userTiles{};
  for (int slot = 0; slot < kDangerBandSlots; ++slot) userTiles[slot] = FindControl(this, kHandBase[kUserSeat] + slot);
  danger_ = std::make_unique<DangerDisplay>(userTiles);
  for (QCheckBox* box : {sound, confirm, danger}) {
    box->setFont(small);
    box->setFocusPolicy(Qt::TabFocus);
  }

  FitTextsToPanel();
}

void CZandorDlg::FitTextsToPanel() {
  // The layout's places are the Chinese texts' own.
  if (ui::CurrentLanguage() == ui::Language::Chinese) return;
  // The difficulty's radios have a row of their own under their caption;
  // the player's own switches share the row below the rule box.
  const std::array<std::vector<int>, 4> rows = {{{kWildLabel, kNoWildRadio, kRedWildRadio, kWhiteWildRadio},
                                                 {kMissingGroupLabel, kNoMissingGroupRadio, kMissingHonorsRadio,
                                                  kMissingDotsRadio},
                                                 {kBeginnerRadio, kStandardRadio, kExpertRadio},
                                                 {kSoundBox, kConfirmDiscardBox}}};
  for (const auto& row : rows) {
    std::vector<QWidget*> controls;
    for (int id : row) controls.push_back(FindControl(this, id));
    FitRowToTexts(controls, kPanelRightPixels);
  }
  // The dealer's widest English line ("Dealer: North") fills its place: the
  // difficulty beside it keeps a gap.
  const QWidget* dealer = FindControl(this, kDealerLabel);
  int widest = 0;
  for (int seat = 0; seat < kSeatCount; ++seat)
    widest = std::max(widest, dealer->fontMetrics().horizontalAdvance(DealerText(seat)));
  QWidget* shown = FindControl(this, kDifficultyShownLabel);
  shown->move(std::max(shown->x(), dealer->x() + widest + 8), shown->y());
  for (int id : {kDifficultyShownLabel, kFlushBox, kDealerDoubleBox})
    FitControlToText(FindControl(this, id), kPanelRightPixels);
  // The result's title is centred on the centre square; an English one
  // ("West wins", "North wins") takes the square's whole width.
  QWidget* title = FindControl(this, kResultTitle);
  const QRect square = FindControl(this, kCentreSquare)->geometry();
  title->setGeometry(square.x(), title->y(), square.width(), title->height());
}

}  // namespace velmora::zandor
