// The training window's words for a text that is no position: the parser
// says what was wrong as a kind of fault (position_text.h), and this turns
// it into one short Chinese line for the status line. The command line
// keeps the parser's English.
#pragma once

#include <QString>

#include "train/position_text.h"

namespace velmora::train {

// Why `parsed` is no position, e.g. "第1个字符“h”不是牌"; empty when it is one.
QString PositionRefusal(const PositionText& parsed);

}  // namespace velmora::train
