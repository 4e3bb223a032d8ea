// Quoting what the user typed inside a one-line error message.
//
// Input is echoed back so the user can see what was refused, but it can be
// long (a pasted file) or hold bytes a terminal acts on (a newline that
// forges a second message, an escape sequence, a NUL). Quoted input is
// therefore cut to a short excerpt and every byte outside printable ASCII
// is written as an escape, so an error stays one readable line.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace velmora {

// The most characters of input an error line quotes.
inline constexpr size_t kQuotedInputChars = 40;

// `text` in double quotes, control and non-ASCII bytes escaped (\n, \t, \r,
// \", \\, \xNN). A text longer than kQuotedInputChars is cut to an excerpt
// around byte `focus`, with "…" where something was left out.
std::string QuotedInput(std::string_view text, size_t focus = 0);

// `message` with every control byte escaped, so it prints as one line.
std::string OneLine(std::string_view message);

}  // namespace velmora
