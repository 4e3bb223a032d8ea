/*
 * Reads a file into a string in one go and replaces one through a temporary neighbour, both
 * reporting failure as a line in error.
 */
#include "players/whole_file.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace velmora {

bool ReadWholeFile(const std::string& path, const char* what, std::string& bytes, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = std::string("cannot read the ") + what + " " + path;
    return false;
  }
  std::ostringstream text;
  // An empty file inserts nothing and still returns true with empty bytes.
  text << in.rdbuf();
  bytes = text.str();
  return true;
}

bool ReplaceWholeFile(const std::string& path, const std::string& bytes, std::string& error) {
  const std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Writes are buffered, so a failure may show only on flushing; a failed open is caught here
    // too. The block then closes the file before the rename.
    if (!out.flush()) {
      error = "cannot write " + temporary;
      return false;
    }
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    error = "cannot rename " + temporary + " to " + path;
    std::remove(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace velmora
