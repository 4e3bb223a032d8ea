// A small data file read or written whole: read into memory at once, and
// written aside then renamed over the old one, so a failed write leaves
// any old file as it was.
#pragma once

#include <string>

namespace velmora {

// False with "cannot read the WHAT PATH" in `error` when the file cannot be opened.
bool ReadWholeFile(const std::string& path, const char* what, std::string& bytes, std::string& error);
bool ReplaceWholeFile(const std::string& path, const std::string& bytes, std::string& error);

}  // namespace velmora
