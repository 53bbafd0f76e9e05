/*
 * Makes a uniquely named folder with mkdtemp, which rewrites the pattern in place, and deletes it
 * without reporting failures.
 */
#include "scratch_folder.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

ScratchFolder::ScratchFolder() {
  std::string pattern = testing::TempDir() + "sim_test_XXXXXX";
  if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make " << pattern;
  path_ = pattern;
}

ScratchFolder::~ScratchFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}
