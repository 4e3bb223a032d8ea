// The record database's schema, as the ordered list of changes that build
// it. Entry i takes the database from version i to version i + 1; a
// released entry is never edited, only followed by new ones, so every
// user's database can be brought up to date from whatever version it has.
#pragma once

#include <span>

namespace velmora::records {

struct Migration {
  int version;          // the user_version after this change
  const char* purpose;  // for messages
  const char* sql;      // one or more statements
};

std::span<const Migration> Migrations();

// The newest schema version this program knows.
int KnownSchemaVersion();

}  // namespace velmora::records
