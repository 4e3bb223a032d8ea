// libFuzzer harness for the seat view's text (the word train and velmora
// analyse take after --view): any bytes are read as a view; a refusal must
// name its fault in one line, and a view that is read must write back to a
// word that reads as the same view. A failed check aborts, so the fuzzer
// keeps the input that broke it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "game/seat_view_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace velmora;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  SeatView view;
  std::string error;
  if (!ParseSeatViewText(text, view, error)) {
    if (error.empty() || error.find('\n') != std::string::npos) std::abort();
    return 0;
  }
  SeatView again;
  if (!ParseSeatViewText(SeatViewText(view), again, error) || again.Bytes() != view.Bytes()) std::abort();
  return 0;
}
