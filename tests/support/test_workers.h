// The worker pool of a test program, made on first use and kept for its
// life, as a program makes its one pool at start: the windows and
// evaluations a test builds are handed this one.
#pragma once

#include "engine/worker_pool.h"

namespace velmora {

WorkerPool& TestWorkers();

}  // namespace velmora
