// The velmora program's one worker pool. main owns it and hands it to the
// command it runs; the command sizes it from its --threads (the processor
// count without one) once it has read its options, and hands that pool to
// everything it calls. Commands that compute nothing never start a thread.
#pragma once

#include <memory>

#include "engine/worker_pool.h"

namespace velmora::cli {

class ProgramWorkers {
 public:
  // The pool, made on the first call with `threads` workers; every later
  // call returns the same pool, and asking it for another size is a
  // programming error (std::logic_error).
  WorkerPool& Pool(int threads = WorkerPool::DefaultThreads());

 private:
  std::unique_ptr<WorkerPool> pool_;
};

}  // namespace velmora::cli
