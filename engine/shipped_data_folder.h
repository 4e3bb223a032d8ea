// Where the files that ship with the programs are read from: the hand-shape
// tables (trainss.dat) and the seat voices (voices/). One lookup for the two
// windows and the command line, so that a build tree, a checkout started by
// ./run and an installed package all find the same files.
#pragma once

#include <filesystem>

namespace velmora {

// The installed data folder relative to the installed programs' folder
// (bin/ → share/velmora/), fixed when the project is configured.
std::filesystem::path InstalledDataFolderFromProgram();

// The folder of the shipped files for a program in `programFolder`: the
// program's own folder when trainss.dat lies beside it (the build tree,
// build/bin), else the installed data folder when that holds it, else the
// program's own folder (then the files are missing and the loaders say so).
std::filesystem::path ChooseShippedDataFolder(const std::filesystem::path& programFolder);

// The folder to read trainss.dat from: the working folder when it holds one
// (./run starts the programs in user/ beside a copy of the tables, and a
// user may keep tables of their own there), else the shipped data folder
// when that holds it, else the working folder, so that a missing file is
// reported where it was looked for first.
std::filesystem::path ChooseTableFolder(const std::filesystem::path& workingFolder,
                                        const std::filesystem::path& programFolder);

// The running executable's folder (from /proc/self/exe); empty when unknown.
std::filesystem::path RunningProgramFolder();

// ChooseShippedDataFolder and ChooseTableFolder for this process.
std::filesystem::path ShippedDataFolder();
std::filesystem::path TableFolder();

}  // namespace velmora
