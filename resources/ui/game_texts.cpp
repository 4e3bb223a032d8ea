/*
 * Turns UTF-8 texts of the engine and the game into the QStrings the windows show. Fixed texts go
 * through GameText, which looks up the whole text under its context. Composed lines are first
 * split at a known lead, so that the sentence and the tile name are translated while a figure
 * passes through untouched. Input that matches no known form comes back as the same text, not as
 * an error.
 */
#include "ui/game_texts.h"

#include <QCoreApplication>

namespace velmora::ui {

namespace {

// For lupdate only: the lookups below use the text the game made.
[[maybe_unused]] const char* const kTileNames[] = {
    QT_TRANSLATE_NOOP("Tile", "一饼"), QT_TRANSLATE_NOOP("Tile", "二饼"), QT_TRANSLATE_NOOP("Tile", "三饼"),
    QT_TRANSLATE_NOOP("Tile", "四饼"), QT_TRANSLATE_NOOP("Tile", "五饼"), QT_TRANSLATE_NOOP("Tile", "六饼"),
    QT_TRANSLATE_NOOP("Tile", "七饼"), QT_TRANSLATE_NOOP("Tile", "八饼"), QT_TRANSLATE_NOOP("Tile", "九饼"),
    QT_TRANSLATE_NOOP("Tile", "红中"), QT_TRANSLATE_NOOP("Tile", "一条"), QT_TRANSLATE_NOOP("Tile", "二条"),
    QT_TRANSLATE_NOOP("Tile", "三条"), QT_TRANSLATE_NOOP("Tile", "四条"), QT_TRANSLATE_NOOP("Tile", "五条"),
    QT_TRANSLATE_NOOP("Tile", "六条"), QT_TRANSLATE_NOOP("Tile", "七条"), QT_TRANSLATE_NOOP("Tile", "八条"),
    QT_TRANSLATE_NOOP("Tile", "九条"), QT_TRANSLATE_NOOP("Tile", "发财"), QT_TRANSLATE_NOOP("Tile", "一万"),
    QT_TRANSLATE_NOOP("Tile", "二万"), QT_TRANSLATE_NOOP("Tile", "三万"), QT_TRANSLATE_NOOP("Tile", "四万"),
    QT_TRANSLATE_NOOP("Tile", "五万"), QT_TRANSLATE_NOOP("Tile", "六万"), QT_TRANSLATE_NOOP("Tile", "七万"),
    QT_TRANSLATE_NOOP("Tile", "八万"), QT_TRANSLATE_NOOP("Tile", "九万"), QT_TRANSLATE_NOOP("Tile", "白板"),
    QT_TRANSLATE_NOOP("Tile", "东风"), QT_TRANSLATE_NOOP("Tile", "南风"), QT_TRANSLATE_NOOP("Tile", "西风"),
    QT_TRANSLATE_NOOP("Tile", "北风")};

// game/rank_title.cpp and game/difficulty.cpp.
[[maybe_unused]] const char* const kGameTexts[] = {
    QT_TRANSLATE_NOOP("RankTitle", "正一品"),   QT_TRANSLATE_NOOP("RankTitle", "从一品"),
    QT_TRANSLATE_NOOP("RankTitle", "正二品"),   QT_TRANSLATE_NOOP("RankTitle", "从二品"),
    QT_TRANSLATE_NOOP("RankTitle", "正三品"),   QT_TRANSLATE_NOOP("RankTitle", "从三品"),
    QT_TRANSLATE_NOOP("RankTitle", "正四品"),   QT_TRANSLATE_NOOP("RankTitle", "从四品"),
    QT_TRANSLATE_NOOP("RankTitle", "正五品"),   QT_TRANSLATE_NOOP("RankTitle", "从五品"),
    QT_TRANSLATE_NOOP("RankTitle", "正六品"),   QT_TRANSLATE_NOOP("RankTitle", "从六品"),
    QT_TRANSLATE_NOOP("RankTitle", "正七品"),   QT_TRANSLATE_NOOP("RankTitle", "从七品"),
    QT_TRANSLATE_NOOP("RankTitle", "正八品"),   QT_TRANSLATE_NOOP("RankTitle", "从八品"),
    QT_TRANSLATE_NOOP("RankTitle", "正九品"),   QT_TRANSLATE_NOOP("RankTitle", "从九品"),
    QT_TRANSLATE_NOOP("RankTitle", "超品"),     QT_TRANSLATE_NOOP("RankTitle", "不入流"),
    QT_TRANSLATE_NOOP("RankTitle", "未定品级"), QT_TRANSLATE_NOOP("RankTitle", "【暂定】"),
    QT_TRANSLATE_NOOP("Difficulty", "入门"),    QT_TRANSLATE_NOOP("Difficulty", "标准"),
    QT_TRANSLATE_NOOP("Difficulty", "高手")};

// engine/hand_value.cpp writes its lines with this lead.
constexpr char kValueLead[] = "手牌价值";
// Starts with the whole of kValueLead, so it must be tested first; otherwise 手牌价值100+7 would match
// the shorter lead and never reach its own branch.
constexpr char kReadyLead[] = "手牌价值100+";
// game/suggestion.cpp.
constexpr char8_t kSuggestionLead[] = u8"推荐打出";

}  // namespace

// The length is passed along because a view need not end in a zero byte.
QString FromU8(std::u8string_view text) {
  return QString::fromUtf8(reinterpret_cast<const char*>(text.data()), static_cast<qsizetype>(text.size()));
}

// A code with an empty name gives a null string and is not looked up.
QString TileText(TileCode code) {
  const std::u8string_view name = TileName(code);
  return name.empty() ? QString() : GameText("Tile", name);
}

// translate needs a zero-terminated string, which a view does not promise, hence the copy. Without
// a matching translation Qt returns the source text itself.
QString GameText(const char* context, std::u8string_view text) {
  const std::string source(text.begin(), text.end());
  return QCoreApplication::translate(context, source.c_str());
}

QString HandValueFigure(const std::string& line) {
  // sizeof counts the closing zero byte, so one is taken off to get the length of the lead. With
  // 手牌价值100+7 the remainder is 7, and 100+ is put back in front.
  if (line.rfind(kReadyLead, 0) == 0) return QStringLiteral("100+") + QString::fromStdString(line.substr(sizeof kReadyLead - 1));
  // The remainder of 手牌价值 54.03 begins with a blank, which trimmed() removes.
  if (line.rfind(kValueLead, 0) == 0) return QString::fromStdString(line.substr(sizeof kValueLead - 1)).trimmed();
  return QString::fromStdString(line);
}

QString HandValueText(const std::string& line) {
  if (line.rfind(kReadyLead, 0) == 0)
    return QCoreApplication::translate("HandValue", "手牌价值100+%1")
        .arg(QString::fromStdString(line.substr(sizeof kReadyLead - 1)));
  // The value keeps the engine's blank before a figure that is not negative.
  if (line.rfind(kValueLead, 0) == 0)
    return QCoreApplication::translate("HandValue", "手牌价值%1")
        .arg(QString::fromStdString(line.substr(sizeof kValueLead - 1)));
  return QString::fromStdString(line);
}

QString SuggestionText(std::u8string_view text) {
  const std::u8string_view lead = kSuggestionLead;
  if (text.substr(0, lead.size()) != lead) return FromU8(text);
  // The rest of the line must equal a tile name exactly; the code found this way lets TileText
  // translate the name separately from the sentence around it.
  for (TileCode code = 1; code <= kKindCount; ++code)
    if (TileName(code) == text.substr(lead.size()))
      return QCoreApplication::translate("Suggestion", "推荐打出%1").arg(TileText(code));
  return FromU8(text);
}

}  // namespace velmora::ui
