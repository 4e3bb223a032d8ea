#include "engine/tiles.h"
