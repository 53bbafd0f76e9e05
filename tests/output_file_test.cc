// The buffered output file on its own: what it writes, in pieces of every
// size, plain and compressed, and rewritten in place; what it refuses.
#include "output_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <iterator>
#include <string>
#include <vector>

#include "file_contents.h"
#include "scratch_folder.h"

namespace {

using sim::OutputFile;

// Pieces smaller and larger than the file's buffer, in one file.
const std::string small(10, 's');
const std::string large(100 * 1024, 'L');
const std::string tail = "tail";
const std::vector<std::string> every_size = {small, large, small, tail};

void write_pieces(OutputFile& file, const std::vector<std::string>& pieces) {
  for (const std::string& piece : pieces)
    file.write(piece.data(), piece.size());
}

struct Pieces {
  const char* name;
  std::vector<std::string> pieces;
};
const Pieces piece_lists[] = {
    {"every size", every_size},
    {"a single byte", {"x"}},
};

TEST(OutputFile, KeepsPiecesOfEverySizeInOrder) {
  ScratchFolder folder;
  // As the runtime's own, never destroyed.
  static OutputFile files[std::size(piece_lists)][2];
  for (size_t list = 0; list < std::size(piece_lists); ++list) {
    const Pieces& p = piece_lists[list];
    std::string whole;
    for (const std::string& piece : p.pieces) whole += piece;
    for (bool gzip : {false, true}) {
      SCOPED_TRACE(std::string(p.name) + (gzip ? ", gzip" : ""));
      std::string path =
          folder.file(std::to_string(list) + (gzip ? ".gz" : ""));
      OutputFile& file = files[list][gzip];
      file.open(path.c_str(), gzip, OutputFile::Target::any);
      write_pieces(file, p.pieces);
      EXPECT_EQ(file.position(), whole.size());
      file.close();
      EXPECT_FALSE(file.is_open());
      EXPECT_EQ(gzip ? gunzip_file(path) : read_file(path), whole);
    }
  }
}

TEST(OutputFile, RewritesWhatWasWrittenInPlace) {
  ScratchFolder folder;
  std::string path = folder.file("out");
  static OutputFile file;
  file.open(path.c_str(), false, OutputFile::Target::regular_file);
  write_pieces(file, every_size);
  file.write_at(small.size() - 2, "ab", 2);
  file.close();
  std::string expected = small + large + small + tail;
  expected.replace(small.size() - 2, 2, "ab");
  EXPECT_EQ(read_file(path), expected);
}

// A name checked as a regular file that is something else by the time it
// is opened (a device, a FIFO made meanwhile) is refused, without waiting
// for a FIFO's reader.
TEST(OutputFile, RefusesAStreamWhereARegularFileIsNeeded) {
  ScratchFolder folder;
  std::string fifo = folder.file("p");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0666), 0);
  for (const std::string& path : {std::string("/dev/null"), fifo}) {
    static OutputFile file;
    EXPECT_EXIT(
        file.open(path.c_str(), false, OutputFile::Target::regular_file),
        testing::ExitedWithCode(1), "")
        << path;
  }
}

}  // namespace
