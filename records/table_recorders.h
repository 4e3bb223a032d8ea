// What a front end keeps of the hands played at one table, wired to the
// table's event stream in one call: the hand log (one mjai line per event,
// as it happens), the record database, and the statistics file.
//
// The statistics file's listener is the flow's first (flow_context.h), so
// that the scoreboard the table view paints at the end of a hand counts
// that hand; WireRecorders tells it where the file is. The log and the store
// listen where WireRecorders is called: after the listeners subscribed so
// far, before those subscribed later.
#pragma once

#include <functional>
#include <iosfwd>
#include <memory>
#include <string>

#include "game/flow_context.h"
#include "records/record_store.h"

namespace velmora::records {

class HandLogStore;

struct RecorderOptions {
  // The hand log, written event by event; null keeps none.
  std::ostream* log = nullptr;
  // The record database's hands; null keeps none until AttachStore.
  HandLogStore* store = nullptr;
  // Where each finished hand is appended; empty keeps no file (the
  // statistics in memory are kept all the same). The store links an
  // unfinished match to this file.
  std::string statisticsPath = {};
  // Called when the database could not keep a hand (that hand is lost to
  // it, the earlier ones are intact); unset, the StoreError goes on to
  // whoever is playing the hand.
  std::function<void(const StoreError&)> onStoreError = {};
};

// Owns the listeners' state; the stream holds it too, so either may go first.
class TableRecorders {
 public:
  // Wired to no table (until assigned one WireRecorders made).
  TableRecorders();
  // A database opened after play began (one another program held): the
  // hands from the next event on go to it.
  void AttachStore(HandLogStore& store);

 private:
  struct Listeners;
  friend TableRecorders WireRecorders(FlowContext& flow, RecorderOptions options);
  std::shared_ptr<Listeners> listeners_;
};

TableRecorders WireRecorders(FlowContext& flow, RecorderOptions options);

}  // namespace velmora::records
