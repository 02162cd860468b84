#pragma once
// The record writer (base::ToJson, text written directly) against the tree writer
// (base::ToJsonValue, then the JSON library's dump): both must give the same bytes for every
// value, so a record reads the same whichever wrote it.
#include <gtest/gtest.h>

#include <string>

#include "base/Json.h"

namespace testsupport {

template <class T>
::testing::AssertionResult WritesAsTheTree(const T& value) {
  const std::string direct = base::ToJson(value);
  const std::string tree = base::DumpJson(base::ToJsonValue(value));
  if (direct == tree) return ::testing::AssertionSuccess();
  size_t at = 0;
  while (at < direct.size() && at < tree.size() && direct[at] == tree[at])
    ++at;
  return ::testing::AssertionFailure()
         << "the texts differ at byte " << at << "\n  direct: " << direct << "\n  tree:   " << tree;
}

}  // namespace testsupport
