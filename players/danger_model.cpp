/*
 * Turns danger features into a probability by a logistic sum of weights, and writes and reads
 * those weights as checksummed text. The term list fixes where each weight sits:
 * DangerWeightCount, DangerActiveWeights and DangerLayoutId walk it in the same order, so a
 * weight's index means the same in fitting, in scoring and on disk. Parsing works from the outside
 * in, first the kind of text, then checksum, version, header, layout and weights, and hands over a
 * model once everything has passed. The built-in model goes through the same parser.
 */
#include "players/danger_model.h"

#include <xxhash.h>

#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "players/whole_file.h"

namespace velmora {

// The model's text as built into the program (generated from danger_model.dat).
extern const char kBuiltInDangerModel[];

namespace {

constexpr const char* kMagic = "velmora-danger-model";

// A lone feature takes one weight per value; a crossed pair takes one per combination, so sizes 6
// and 5 need 30.
int TermSize(const DangerTerm& term) {
  return kDangerFeatureSizes[term.first] * (term.second < 0 ? 1 : kDangerFeatureSizes[term.second]);
}

std::string Hex64(uint64_t value) {
  char text[20];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

uint64_t TextChecksum(std::string_view text) { return XXH3_64bits(text.data(), text.size()); }

}  // namespace

// Every feature alone, and the pairs where one changes what the other
// means: the tile's class with what is seen of it, the turn and the melds;
// the melds with their suit; the turn with the drawn-and-thrown run; the
// last discard's kind with its nearness.
const std::vector<DangerTerm> kDangerTerms = [] {
  // Order matters: a term's place decides the offset of its weights, so adding, removing or moving
  // a term changes DangerLayoutId, and model files written before are refused.
  std::vector<DangerTerm> terms;
  for (int f = 0; f < kDangerFeatureCount; ++f) terms.push_back({f, -1});
  for (int f : {kUnseenFeature, kPassedFeature, kSujiFeature, kMeldsFeature, kNearLastFeature, kTurnFeature,
                kWildFeature, kChowFeature})
    terms.push_back({kTileClassFeature, f});
  terms.push_back({kMeldsFeature, kMeldSuitFeature});
  terms.push_back({kTurnFeature, kTsumogiriFeature});
  terms.push_back({kTurnFeature, kMeldsFeature});
  terms.push_back({kLastDiscardFeature, kNearLastFeature});
  terms.push_back({kUnseenFeature, kThrownBeforeFeature});
  return terms;
}();

int DangerWeightCount() {
  int count = 1;
  for (const DangerTerm& term : kDangerTerms) count += TermSize(term);
  return count;
}

// Each value must lie below its feature's size, or the index would fall into a neighbouring term's
// weights.
std::vector<int> DangerActiveWeights(const DangerFeatures& f) {
  std::vector<int> active;
  active.reserve(kDangerTerms.size() + 1);
  active.push_back(0);
  int offset = 1;
  for (const DangerTerm& term : kDangerTerms) {
    int value = f[term.first];
    // Row-major index within the crossed term: values 2 and 3, with a second size of 5, give 2 * 5
    // + 3 = 13.
    if (term.second >= 0) value = value * kDangerFeatureSizes[term.second] + f[term.second];
    active.push_back(offset + value);
    offset += TermSize(term);
  }
  return active;
}

uint64_t DangerLayoutId() {
  std::string layout = "features";
  // The names go into the hash as well, so renaming a feature also makes older files unreadable.
  for (int f = 0; f < kDangerFeatureCount; ++f)
    layout += " " + std::string(kDangerFeatureNames[f]) + ":" + std::to_string(kDangerFeatureSizes[f]);
  layout += " terms";
  for (const DangerTerm& term : kDangerTerms)
    layout += " " + std::to_string(term.first) + "x" + std::to_string(term.second);
  return TextChecksum(layout);
}

double DangerModel::OpponentProbability(const DangerFeatures& features) const {
  double z = 0;
  // The weights are indexed unchecked, so the vector must hold DangerWeightCount entries, as
  // ParseDangerModel makes sure.
  for (int index : DangerActiveWeights(features)) z += weights[index];
  return 1 / (1 + std::exp(-z));
}

std::string DangerModelText(const DangerModel& model) {
  std::ostringstream out;
  out << kMagic << " " << kDangerModelVersion << "\n";
  out << "layout " << Hex64(DangerLayoutId()) << "\n";
  char rules[16];
  std::snprintf(rules, sizeof rules, "0x%X", model.run.ruleWord);
  out << "rules " << rules << "\n";
  out << "seed " << model.run.seed << "\n";
  out << "matches " << model.run.matches << "\n";
  out << "engine-seats " << model.run.engineSeats << "\n";
  out << "samples " << model.run.samples << "\n";
  out << "discards " << model.discards << "\n";
  out << "throws " << model.throws << "\n";
  out << "deal-ins " << model.dealIns << "\n";
  out << "examples " << model.examples << "\n";
  out << "completions " << model.completions << "\n";
  out << "weights " << model.weights.size() << "\n";
  // Hexadecimal floating point: exact, so the same fit writes the same bytes.
  for (double w : model.weights) {
    char text[40];
    std::snprintf(text, sizeof text, "%a\n", w);
    out << text;
  }
  std::string body = out.str();
  // The checksum covers the body with its last newline, the same bytes ParseDangerModel takes as
  // the body.
  return body + "checksum " + Hex64(TextChecksum(body)) + "\n";
}

bool ParseDangerModel(std::string_view text, const std::string& source, DangerModel& model, std::string& error) {
  auto fail = [&](const std::string& why) {
    error = source + ": " + why;
    return false;
  };
  // The last occurrence is the one that counts, and it must open a line, so that the body hashed
  // ends right before it.
  const size_t checksumAt = text.rfind("checksum ");
  if (text.substr(0, std::string_view(kMagic).size()) != kMagic) return fail("not a danger model file");
  if (checksumAt == std::string_view::npos || (checksumAt > 0 && text[checksumAt - 1] != '\n'))
    return fail("is damaged: it has no checksum line");
  const std::string_view body = text.substr(0, checksumAt);
  std::istringstream in{std::string(text.substr(checksumAt))};
  std::string word, sum;
  in >> word >> sum;
  if (sum != Hex64(TextChecksum(body)))
    return fail("is damaged: checksum " + Hex64(TextChecksum(body)) + ", the file says " + sum);

  std::istringstream lines{std::string(body)};
  std::string magic;
  int version = 0;
  lines >> magic >> version;
  if (version != kDangerModelVersion)
    return fail("is version " + std::to_string(version) + "; this program reads version " +
                std::to_string(kDangerModelVersion));
  DangerModel read;
  std::string layout, rules;
  size_t count = 0;
  auto expect = [&](const char* name) {
    lines >> word;
    return word == name;
  };
  // The && chain stops at the first wrong name or unreadable value, so the fields must come in
  // exactly the order DangerModelText writes them.
  if (!(expect("layout") && lines >> layout && expect("rules") && lines >> rules && expect("seed") &&
        lines >> read.run.seed && expect("matches") && lines >> read.run.matches && expect("engine-seats") &&
        lines >> read.run.engineSeats && expect("samples") && lines >> read.run.samples && expect("discards") && lines >> read.discards && expect("throws") &&
        lines >> read.throws && expect("deal-ins") && lines >> read.dealIns && expect("examples") &&
        lines >> read.examples && expect("completions") && lines >> read.completions && expect("weights") &&
        lines >> count))
    return fail("is damaged: its header is not that of a danger model");
  if (layout != Hex64(DangerLayoutId()))
    return fail("was fitted for other danger features (layout " + layout + ", this program's " +
                Hex64(DangerLayoutId()) + ")");
  if (count != static_cast<size_t>(DangerWeightCount()))
    return fail("holds " + std::to_string(count) + " weights, not " + std::to_string(DangerWeightCount()));
  read.run.ruleWord = static_cast<uint32_t>(std::strtoul(rules.c_str(), nullptr, 16));
  for (size_t i = 0; i < count; ++i) {
    lines >> word;
    char* end = nullptr;
    // strtod reads the hexadecimal form, and the end test refuses a word it takes only in part,
    // such as 0x1p-1z; infinities and NaN fail isfinite.
    const double w = std::strtod(word.c_str(), &end);
    if (!lines || end != word.c_str() + word.size() || !std::isfinite(w))
      return fail("is damaged: weight " + std::to_string(i + 1) + " is not a number");
    read.weights.push_back(w);
  }
  if (lines >> word) return fail("is damaged: text after the weights");
  // Reached only after the checks above have passed, so on failure the caller's model keeps its
  // old contents.
  model = std::move(read);
  return true;
}

bool ReadDangerModelFile(const std::string& path, DangerModel& model, std::string& error) {
  std::string text;
  return ReadWholeFile(path, "danger model", text, error) && ParseDangerModel(text, path, model, error);
}

bool WriteDangerModelFile(const std::string& path, const DangerModel& model, std::string& error) {
  return ReplaceWholeFile(path, DangerModelText(model), error);
}

const DangerModel& DefaultDangerModel() {
  // A local static is initialised once even when several threads arrive together; if the
  // initialiser throws, the next call tries again.
  static const DangerModel model = [] {
    DangerModel built;
    std::string error;
    if (!ParseDangerModel(kBuiltInDangerModel, "the built-in danger model", built, error))
      throw std::runtime_error(error);
    return built;
  }();
  return model;
}

DangerEstimate Danger(const DangerModel& model, const SeatView& view, TileCode tile) {
  // The model supplies the chance for one opponent; EstimateDanger makes the estimate from it, as
  // it does for HandTableDanger, so the two can be compared like for like.
  return EstimateDanger(view, tile, [&model](const DangerFeatures& f) { return model.OpponentProbability(f); });
}

DangerEstimate Danger(const SeatView& view, TileCode tile) { return Danger(DefaultDangerModel(), view, tile); }

}  // namespace velmora
