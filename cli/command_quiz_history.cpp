// velmora quiz-history: what the quiz record holds — totals and the latest
// mistakes — read from the record database the training tool writes.
// It only reads: without a database it says so and makes nothing; a
// damaged problem is named on standard error and left out (status 1).
#include <cstdio>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "command_line.h"
#include "command_table.h"
#include "commands.h"
#include "hand_notation.h"
#include "records/quiz_record.h"
#include "records/record_store.h"

namespace velmora::cli {

namespace {

// Handed to the record as the limit, so it bounds the JSON list as well as the text.
constexpr int kMistakesShown = 10;

// Turns a list of 14 tiles into the count per kind that FormatHand takes, so the order of the
// stored tiles does not matter. The counts must start at zero, and each tile code is used directly
// as an index, so it has to be a valid kind.
std::string HandOf(const std::array<TileCode, 14>& tiles) {
  TileCounts counts{};
  for (TileCode k : tiles) ++counts[k];
  return FormatHand(counts);
}

// accuracy() is a fraction, so 0.875 prints as "87.5 %". With nothing answered there is no rate to
// show and a dash stands in for it.
std::string Percent(const records::QuizTotals& totals) {
  if (!totals.answered) return "-";
  char text[16];
  std::snprintf(text, sizeof text, "%.1f %%", 100.0 * totals.accuracy());
  return text;
}

}  // namespace

// Reads everything it needs before printing to standard output, so a record that fails while being
// read gives an error line and no half-finished report. A missing database is not an error: text
// output says so, JSON output gives the same object with "exists" false, and both return 0.
int RunQuizHistory(std::vector<std::string> argv) {
  Arguments args(std::move(argv), kQuizHistoryCommand);
  const bool json = args.Flag("--json");
  std::optional<std::string> database = args.Value("--database");
  std::vector<std::string> rest = args.Rest();
  if (args.failed() || !rest.empty()) {
    args.failed() ? PrintError(args.error()) : PrintUsageError(kQuizHistoryCommand);
    return kExitBadInput;
  }
  records::OpenOptions reading;
  reading.create = false;
  records::StoreOpening opening =
      database ? records::RecordStore::Open(*database, reading) : records::RecordStore::OpenUserDatabase(reading);
  // Nothing recorded yet is the totals of an empty record (and no file made).
  const bool exists = opening.failure != records::StoreFailure::Missing;
  if (!exists && !json) {
    std::printf("no quiz record yet: %s\n", opening.message.c_str());
    return 0;
  }
  // exists is true for every failure but Missing, so a database that is there but could not be
  // opened arrives here without a store. Past this point exists also means that the store may be
  // dereferenced.
  if (exists && !opening.store) {
    PrintError("no quiz record: " + opening.message);
    return kExitFileError;
  }
  // Without a store the path is worked out from the option or the default place, so that the JSON
  // still names the file that was looked for.
  const std::string file =
      exists ? opening.store->file().string()
             : (database ? std::filesystem::path(*database) : records::RecordStore::UserDatabaseFile()).string();
  records::QuizTotals totals;
  std::vector<records::QuizMistake> mistakes;
  int status = 0;
  if (exists) {
    records::QuizRecord record(*opening.store);
    try {
      totals = record.Totals();
      mistakes = record.RecentMistakes(kMistakesShown);
    } catch (const records::StoreError& error) {
      PrintError("the quiz record cannot be read: " + records::DescribeStoreError(opening.store->file(), error));
      return kExitFileError;
    }
    // Asked for after both reads, so that rows either of them set aside can be reported. They
    // change the status to 1 but do not stop the output.
    for (const records::DamagedRow& row : record.TakeDamaged()) {
      PrintError(file + ": " + row.Describe());
      status = kExitFileError;
    }
  }

  if (json) {
    // "accuracy" is null, not 0, when nothing has been answered, so a reader can tell no answers
    // from all wrong. "mistakes" starts as an explicit array so that an empty list prints as []
    // and not as null.
    nlohmann::ordered_json out = {{"database", file},
                          {"exists", exists},
                          {"shown", totals.shown},
                          {"answered", totals.answered},
                          {"right_first_try", totals.rightFirstTry},
                          {"accuracy", totals.answered ? nlohmann::ordered_json(totals.accuracy()) : nlohmann::ordered_json()},
                          {"streak", totals.streak},
                          {"mistakes", nlohmann::ordered_json::array()}};
    for (const records::QuizMistake& m : mistakes) {
      const records::QuizProblemShown& p = m.showing.problem;
      nlohmann::ordered_json choices = nlohmann::ordered_json::array();
      for (TileCode k : p.choices) choices.push_back(FormatTile(k));
      // "review" is true when reviewOf is not zero; the number itself is not printed.
      out["mistakes"].push_back({{"shown_at", m.showing.shownAt},
                                 {"hand", HandOf(p.tiles)},
                                 {"choices", choices},
                                 {"best", FormatTile(p.best)},
                                 {"answered", FormatTile(m.answered)},
                                 {"seconds", m.seconds},
                                 {"misses", m.misses},
                                 {"chow", p.chowAllowed},
                                 {"discard_win", p.discardWinAllowed},
                                 {"seed", p.seed},
                                 {"review", p.reviewOf != 0}});
    }
    std::printf("%s\n", out.dump().c_str());
    return status;
  }
  std::printf("record           %s\n", file.c_str());
  std::printf("problems shown   %d\n", totals.shown);
  std::printf("answered         %d\n", totals.answered);
  std::printf("right first try  %d (%s)\n", totals.rightFirstTry, Percent(totals).c_str());
  std::printf("current streak   %d\n", totals.streak);
  // This also covers a record with nothing answered yet; status is still returned because damaged
  // rows may have been reported above.
  if (mistakes.empty()) {
    std::printf("no mistakes\n");
    return status;
  }
  std::printf("last mistakes, newest first:\n");
  for (const records::QuizMistake& m : mistakes) {
    const records::QuizProblemShown& p = m.showing.problem;
    // The time is cut to its first 16 characters to keep the row short, while the JSON gives it
    // whole. Only chow is noted here; the seed and the discard win rule appear in the JSON alone.
    std::printf("  %.16s  %s  chose %s, best %s, %.1f s, missed %d time%s%s\n",
                m.showing.shownAt.c_str(), HandOf(p.tiles).c_str(), FormatTile(m.answered).c_str(),
                FormatTile(p.best).c_str(), m.seconds, m.misses, m.misses == 1 ? "" : "s",
                p.chowAllowed ? ", chow" : "");
  }
  return status;
}

}  // namespace velmora::cli
