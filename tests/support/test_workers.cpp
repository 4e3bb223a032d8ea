/*
 * Hands out one function-local static pool; concurrent first calls build it once.
 */
#include "tests/support/test_workers.h"

namespace velmora {

WorkerPool& TestWorkers() {
  static WorkerPool workers;
  return workers;
}

}  // namespace velmora
