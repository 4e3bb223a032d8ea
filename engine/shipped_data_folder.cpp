/*
 * Locates data by probing candidate folders for the file named kHandShapeFileName. The two Choose
 * functions work on the folders passed to them, and the last two functions supply this process's
 * own. Nothing is cached, so a later call probes the disk again.
 */
#include "engine/shipped_data_folder.h"

#include <system_error>

#include "engine/hand_shape_tables.h"

#ifndef VELMORA_DATA_FROM_PROGRAM
#define VELMORA_DATA_FROM_PROGRAM "../share/velmora"
#endif

namespace velmora {

namespace fs = std::filesystem;

namespace {

bool HoldsTables(const fs::path& folder) {
  std::error_code error;
  // An empty folder is refused because joining it would give a bare file name, looked up in the
  // working folder.
  return !folder.empty() && fs::is_regular_file(folder / kHandShapeFileName, error);
}

fs::path WorkingFolder() {
  std::error_code error;
  fs::path folder = fs::current_path(error);
  return error ? fs::path(".") : folder;
}

}  // namespace

fs::path InstalledDataFolderFromProgram() { return fs::path(VELMORA_DATA_FROM_PROGRAM); }

fs::path ChooseShippedDataFolder(const fs::path& programFolder) {
  if (HoldsTables(programFolder)) return programFolder;
  // Resolved as text: /usr/bin with ../share/velmora gives /usr/share/velmora.
  const fs::path installed = (programFolder / InstalledDataFolderFromProgram()).lexically_normal();
  if (HoldsTables(installed)) return installed;
  return programFolder;
}

fs::path ChooseTableFolder(const fs::path& workingFolder, const fs::path& programFolder) {
  if (HoldsTables(workingFolder)) return workingFolder;
  const fs::path shipped = ChooseShippedDataFolder(programFolder);
  // Probed again because the fallback above can return a folder without the tables.
  if (HoldsTables(shipped)) return shipped;
  return workingFolder;
}

fs::path RunningProgramFolder() {
  std::error_code error;
  const fs::path program = fs::read_symlink("/proc/self/exe", error);
  return error ? fs::path() : program.parent_path();
}

fs::path ShippedDataFolder() { return ChooseShippedDataFolder(RunningProgramFolder()); }

fs::path TableFolder() { return ChooseTableFolder(WorkingFolder(), RunningProgramFolder()); }

}  // namespace velmora
