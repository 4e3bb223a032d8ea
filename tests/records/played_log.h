// Self-played hands as their log: the event stream, its text and its lines,
// for tests that read a log back or change it.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "records/mjai_log.h"
#include "tests/game/flow_table.h"

namespace velmora::testing {

// Plays `hands` whole hands with the engine in seat 0 too, collecting the
// stream; kongs, claims, wins and draws all turn up over a few hands.
inline std::vector<GameEvent> PlayedEvents(FlowTable& table, int hands) {
  std::vector<GameEvent> events;
  table.flow.events.Subscribe([&events](const GameEvent& event) { events.push_back(event); });
  SeatedUserPlayer player;
  for (int i = 0; i < hands; ++i) PlayHand(table.flow, player);
  return events;
}

inline std::string LogText(const std::vector<GameEvent>& events) {
  std::ostringstream out;
  records::MjaiLogWriter writer(out);
  for (const GameEvent& event : events) writer.Write(event);
  return out.str();
}

inline std::vector<nlohmann::json> LogLines(const std::string& text) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

inline std::string LogOf(const std::vector<nlohmann::json>& lines) {
  std::string text;
  for (const nlohmann::json& line : lines) text += line.dump() + "\n";
  return text;
}

}  // namespace velmora::testing
