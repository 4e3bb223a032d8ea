// What the window says about a statistics file that could not be read as it
// was, in the window's language; standard error keeps the English line.
#pragma once

#include <QString>

#include "game/statistics_file.h"

namespace velmora::zandor {

// Names train.ini and its folder, what was wrong, and what became of the
// file (cut with a copy kept, or left untouched and not written to).
QString StatisticsProblemText(const StatisticsReadResult& read, const QString& folder);

}  // namespace velmora::zandor
