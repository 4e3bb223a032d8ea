// A small settings file of the user's own, beside the statistics: one JSON
// object. train.ini holds the statistics alone (its layout is fixed and
// other programs read it), so lasting choices such as the game's difficulty
// are kept here instead.
//
// The file is replaced whole: written to a temporary file in the same
// folder, flushed to the disk, then renamed over the old one, so that a
// crash or a full disk leaves the old file or the new one, never half of
// either. A symbolic link is followed (the file it leads to is replaced,
// the link stays), and the file replaced keeps its mode.
#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace velmora::records {

inline constexpr const char* kGameSettingsFileName = "zandor.json";

// Far above anything this program writes; a larger file is none of ours.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 64 * 1024;

struct SettingsRead {
  enum class State {
    Missing,  // no file: nothing was ever kept
    Damaged,  // a file that cannot be read, or is no JSON object
    Read,
  };
  State state = State::Missing;
  nlohmann::json values = nlohmann::json::object();  // the object read; empty otherwise
  std::string message;  // for Damaged: the file and what is wrong with it, one line
};

SettingsRead ReadSettingsFile(const std::filesystem::path& file);

// Sets `key` to the word `value`, keeping the file's other keys when it was
// readable (a damaged file is replaced). Returns an empty string, or one
// line saying why the file could not be written; the old file is then left
// as it was.
std::string WriteSetting(const std::filesystem::path& file, const std::string& key, const std::string& value);

}  // namespace velmora::records
