// players and records each importing the other.
#include "records/log.h"
