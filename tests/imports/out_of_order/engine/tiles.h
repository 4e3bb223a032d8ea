// An engine header reaching up into the game, and into Qt.
#include "game/table.h"
#include <QString>
