// Where the user's lasting data lives: the statistics file (train.ini) and
// the record database (velmora.db).
//
// A checkout runs its programs in user/, beside a copy of the tables, and an
// installed program keeps its data in the XDG data folder. A user who already
// keeps a train.ini in the folder a program starts in goes on using it, so
// statistics gathered before an installation are never left behind.
#pragma once

#include <filesystem>
#include <string>

namespace velmora::records {

inline constexpr const char* kDatabaseFileName = "velmora.db";

// Everything the choice depends on, so that tests can give their own.
struct UserDataInputs {
  std::filesystem::path workingFolder;  // where the program was started
  std::filesystem::path programFolder;  // the folder of the running executable
  std::string xdgDataHome;              // $XDG_DATA_HOME, empty when unset
  std::string home;                     // $HOME, empty when unset
};

// The folder to use, without touching the file system beyond existence
// checks:
// 1. the working folder, when it holds train.ini;
// 2. the working folder, when the program runs from a build tree (trainss.dat
//    lies beside the executable): that is how ./run starts the programs;
// 3. otherwise $XDG_DATA_HOME/velmora, or $HOME/.local/share/velmora when
//    XDG_DATA_HOME is unset or not absolute (the XDG rule);
// 4. the working folder when neither variable gives an absolute path.
std::filesystem::path ChooseUserDataFolder(const UserDataInputs& inputs);

// The inputs of this process: its working folder, /proc/self/exe's folder and
// the environment.
UserDataInputs CurrentUserDataInputs();

// ChooseUserDataFolder for this process, creating the folder when it is
// missing. Throws std::filesystem::filesystem_error when it cannot be made.
std::filesystem::path UserDataFolder();

}  // namespace velmora::records
