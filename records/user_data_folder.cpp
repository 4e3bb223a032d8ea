/*
 * Works in two stages: the process's paths and environment are gathered into a plain struct, and
 * the choice is then made from that struct and a few existence checks. A lookup that fails leaves
 * its input empty, and an empty input fails the test made on it, so the choice moves on to the
 * next rule. Only the last step, UserDataFolder, writes to the disk.
 */
#include "records/user_data_folder.h"

#include <cstdlib>
#include <system_error>

#include "engine/hand_shape_tables.h"
#include "game/statistics_file.h"

namespace velmora::records {

namespace fs = std::filesystem;

namespace {

// An empty folder must be refused first, since joining it with a name gives the bare name, which
// would be looked up in the current folder. An error while checking counts as absent.
bool HasFile(const fs::path& folder, const char* name) {
  std::error_code error;
  return !folder.empty() && fs::exists(folder / name, error);
}

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace

fs::path ChooseUserDataFolder(const UserDataInputs& inputs) {
  if (HasFile(inputs.workingFolder, kStatisticsFileName)) return inputs.workingFolder;
  if (HasFile(inputs.programFolder, kHandShapeFileName)) return inputs.workingFolder;
  // XDG: a relative XDG_DATA_HOME is invalid and must be ignored.
  const fs::path xdg(inputs.xdgDataHome);
  if (xdg.is_absolute()) return xdg / "velmora";
  const fs::path home(inputs.home);
  if (home.is_absolute()) return home / ".local" / "share" / "velmora";
  return inputs.workingFolder;
}

UserDataInputs CurrentUserDataInputs() {
  UserDataInputs inputs;
  std::error_code error;
  inputs.workingFolder = fs::current_path(error);
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  if (!error) inputs.programFolder = program.parent_path();
  inputs.xdgDataHome = Environment("XDG_DATA_HOME");
  inputs.home = Environment("HOME");
  return inputs;
}

fs::path UserDataFolder() {
  const fs::path folder = ChooseUserDataFolder(CurrentUserDataInputs());
  fs::create_directories(folder);
  return folder;
}

}  // namespace velmora::records
