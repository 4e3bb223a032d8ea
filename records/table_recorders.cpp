/*
 * Each wired table has one shared Listeners object, which WireRecorders fills from the options
 * before it subscribes a callback that shares ownership of it. The callback passes each event to
 * Hear, which writes the log and then the store. Hear looks at the store pointer afresh for every
 * event, so a later AttachStore takes effect without a second subscription.
 */
#include "records/table_recorders.h"

#include <optional>
#include <utility>

#include "records/hand_log_store.h"
#include "records/mjai_log.h"

namespace velmora::records {

struct TableRecorders::Listeners {
  std::optional<MjaiLogWriter> log;
  // Not owned: it must outlive the last event, because the subscription can go on using it after
  // the TableRecorders is gone.
  HandLogStore* store = nullptr;
  std::string statisticsPath;
  std::function<void(const StoreError&)> onStoreError;

  void Hear(const GameEvent& event) {
    // The log first: a hand the database refuses is still in the log.
    if (log) log->Write(event);
    if (!store) return;
    if (!onStoreError) {
      store->Record(event);
      return;
    }
    try {
      store->Record(event);
    } catch (const StoreError& error) {
      onStoreError(error);
    }
  }
};

TableRecorders::TableRecorders() : listeners_(std::make_shared<Listeners>()) {}

void TableRecorders::AttachStore(HandLogStore& store) {
  // The path must already be set here, which is why WireRecorders fills it in before attaching.
  store.FollowStatisticsFile(listeners_->statisticsPath);
  listeners_->store = &store;
}

TableRecorders WireRecorders(FlowContext& flow, RecorderOptions options) {
  TableRecorders recorders;
  TableRecorders::Listeners& listeners = *recorders.listeners_;
  if (options.log) listeners.log.emplace(*options.log);
  listeners.statisticsPath = options.statisticsPath;
  listeners.onStoreError = std::move(options.onStoreError);
  if (options.store) recorders.AttachStore(*options.store);
  flow.statisticsPath = std::move(options.statisticsPath);
  flow.events.Subscribe([kept = recorders.listeners_](const GameEvent& event) { kept->Hear(event); });
  return recorders;
}

}  // namespace velmora::records
