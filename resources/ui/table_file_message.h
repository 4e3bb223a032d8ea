// The start-up message box of both windows when trainss.dat cannot be used,
// in the windows' language. Standard error keeps the loader's English line.
#pragma once

#include <QString>

#include "engine/hand_shape_tables.h"

namespace velmora::ui {

// Names the file and the folder it was looked for in, says what is wrong
// (missing, unreadable, too short, damaged) and how to get a sound one.
QString TableFileMessage(const LoadResult& loaded);

}  // namespace velmora::ui
