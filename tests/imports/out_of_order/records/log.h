#include "players/seat.h"
