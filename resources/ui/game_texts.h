// The texts the engine and the game make (engine/ and game/ have no Qt and
// keep their Chinese texts), as the windows show them: looked up in the
// translation under fixed contexts, so the Chinese stays the source text.
// The tables in game_texts.cpp hold every such text for lupdate; a game text
// they lack is shown as it is.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "engine/tiles.h"

namespace velmora::ui {

// A UTF-8 text from engine/ or game/, unchanged.
QString FromU8(std::u8string_view text);

// A tile's name, as screen readers speak it: "五万", "5 Characters".
QString TileText(TileCode code);

// A text of game/ in the windows' language: `context` is one of "RankTitle"
// (the titles and the provisional mark) and "Difficulty" (the names).
QString GameText(const char* context, std::u8string_view text);

// The compute command's line "手牌价值100+7" or "手牌价值 54.03"
// (engine/hand_value.h), with the figure as the engine wrote it.
QString HandValueText(const std::string& line);
// The figure of such a line alone: "100+7", "54.03".
QString HandValueFigure(const std::string& line);

// The suggestion line the game writes ("推荐打出" and a tile name); any
// other text is shown as it is.
QString SuggestionText(std::u8string_view text);

}  // namespace velmora::ui
