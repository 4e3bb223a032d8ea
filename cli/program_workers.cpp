#include "cli/program_workers.h"

#include <stdexcept>

namespace velmora::cli {

WorkerPool& ProgramWorkers::Pool(int threads) {
  if (!pool_) pool_ = std::make_unique<WorkerPool>(threads);
  // A count below 1 is compared as 1, so asking for 0 and then 1 is no conflict.
  if (pool_->threads() != (threads < 1 ? 1 : threads))
    throw std::logic_error("the program's worker pool is made once, with one size");
  return *pool_;
}

}  // namespace velmora::cli
