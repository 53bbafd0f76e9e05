// No output is lost behind a success: standard output that fails or is
// closed, waveform files under two names, on a FIFO, through a dangling
// link, or beside a writer that fails, and runtime faults under
// --expect-failure. Each case is a shell command run in a scratch folder,
// with the exit status, the standard streams and the files it must leave.
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "file_contents.h"
#include "fst_reading.h"
#include "run_program.h"
#include "scratch_folder.h"

namespace {

constexpr uint64_t ns = 1000000;  // in femtoseconds, the design's resolution

// What a file must be once the command has run.
struct FileState {
  enum Kind {
    absent,         // no file, nor a link
    holding,        // exactly TEXT
    vcd_to,         // a whole VCD whose last time is END
    gzip_vcd_to,    // the same, gzip-compressed
    fst_to,         // an FST of the design whose header ends at END
    dangling_link,  // still a symbolic link to a file that does not exist
  };
  const char* name;
  Kind kind;
  uint64_t end = 0;
  std::string text = "";
};

struct Case {
  const char* name;
  std::string command;  // $P the simulation, $S the stand-ins' folder
  int status;
  std::string output;  // standard output, where the command leaves it
  std::string errors;  // standard error
  std::vector<FileState> files = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string lost(const std::string& program, const std::string& reason) {
  return program + ":error: cannot write standard output: " + reason + "\n";
}
const std::string full = "No space left on device";
const std::string closed = "Bad file descriptor";

const std::string no_top =
    "elaborated\n"
    "standin_flags_consistent:error: internal error: no top registered\n";

// The last time line of a VCD text, and whether it ends its last line.
std::string last_time_line(const std::string& text) {
  if (text.empty() || text.back() != '\n') return "(cut mid-line)";
  size_t at = text.rfind("\n#");
  return at == std::string::npos
             ? ""
             : text.substr(at + 1, text.find('\n', at + 1) - at - 1);
}

// A path one character longer than the longest a system call takes.
const std::string too_long(PATH_MAX, 'a');

// A link to a file in folders that do not exist, itself short enough, but
// one character too long once put after its folder "dd/"; the command that
// follows it.
std::string long_link_command() {
  constexpr size_t length = PATH_MAX - 3;
  std::string link;
  while (link.size() + 201 < length) link.append(200, 'f').append("/");
  link.append(length - link.size(), 'x');
  std::string command = "mkdir dd; ln -s ";
  command += link;
  command += " dd/l.vcd; $P --vcd=dd/l.vcd";
  return command;
}

const Case cases[] = {
    // Standard output that fails.
    {"StatsToAFullDevice", "$P --stats >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"HelpToAFullDevice", "$P --help >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"TreeToAFullDevice", "$P --disp-tree --no-run >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"RtiDumpToAFullDevice", "$P --dump-rti --no-run >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"ProcessTraceToAFullDevice", "$P --trace-processes >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"SignalTraceToAFullDevice", "$P --trace-signals >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"StopLineToAFullDevice", "$P --stop-time=150ns >/dev/full", 1, "",
     lost("flipflop_tb", full)},
    {"ReportsToAFullDevice", "$S/flipflop_tb_no_uut >/dev/full", 1, "",
     lost("flipflop_tb_no_uut", full)},
    {"VcdToAFullDevice", "$P --vcd=- >/dev/full", 1, "",
     lost("flipflop_tb", full)},

    // A closed standard output: nothing written to it is no loss, and no
    // waveform file takes its descriptor.
    {"NothingToAClosedOutput", "$P >&-", 0, "", ""},
    {"ReportsToAClosedOutput", "$S/flipflop_tb_no_uut >&-", 1, "",
     lost("flipflop_tb_no_uut", closed)},
    {"GzipToAClosedOutput",
     "$P --vcd=a.vcd --vcdgz=- >&-",
     1,
     "",
     lost("flipflop_tb", closed),
     {{"a.vcd", FileState::vcd_to, 320 * ns}}},

    // One file under two names is refused before any byte is written.
    {"NewFileUnderTwoNames",
     "$P --vcd=s.vcd --vcdgz=./s.vcd",
     1,
     "flipflop_tb:error: options --vcd and --vcdgz name the same file s.vcd\n",
     "",
     {{"s.vcd", FileState::absent}}},
    {"HardLinks",
     "echo old >o.vcd; ln o.vcd h.vcd; $P --vcd=o.vcd --fst=h.vcd",
     1,
     "flipflop_tb:error: options --vcd and --fst name the same file o.vcd\n",
     "",
     {{"o.vcd", FileState::holding, 0, "old\n"}}},
    {"SymbolicLink",
     "echo old >o.vcd; ln -s o.vcd l.vcd; $P --vcd=l.vcd --vcdgz=o.vcd",
     1,
     "flipflop_tb:error: options --vcd and --vcdgz name the same file l.vcd\n",
     "",
     {{"o.vcd", FileState::holding, 0, "old\n"}}},
    {"LinkToANewFile",
     "ln -s n.fst l.vcd; $P --vcdgz=l.vcd --fst=n.fst",
     1,
     "flipflop_tb:error: options --vcdgz and --fst name the same file l.vcd\n",
     "",
     {{"n.fst", FileState::absent}, {"l.vcd", FileState::dangling_link}}},

    // FST only into a regular file that is not standard output.
    {"FstToStandardOutputInAFile",
     "$P --fst=- --stop-time=150ns >so.fst",
     1,
     "",
     "",
     {{"so.fst", FileState::holding, 0,
       "flipflop_tb:error: cannot write FST to standard output: its header is "
       "rewritten at the end, and standard output carries the messages\n"}}},
    {"FstAppendedToStandardOutput",
     "echo old >so.fst; $P --fst=- >>so.fst",
     1,
     "",
     "",
     {{"so.fst", FileState::holding, 0,
       "old\nflipflop_tb:error: cannot write FST to standard output: its "
       "header is rewritten at the end, and standard output carries the "
       "messages\n"}}},
    {"FstToTheFileOfStandardOutput",
     "$P --fst=/dev/stdout >so.fst",
     1,
     "",
     "",
     {{"so.fst", FileState::holding, 0,
       "flipflop_tb:error: cannot write FST to /dev/stdout: it is standard "
       "output, which carries the messages\n"}}},
    {"FstToAFifo",
     "mkfifo p; timeout 10 $P --vcd=n.vcd --fst=p",
     1,
     "flipflop_tb:error: cannot write FST to p: its header is rewritten at "
     "the end\n",
     "",
     {{"n.vcd", FileState::absent}}},
    // A VCD is a stream: a reader on a FIFO watches the run.
    {"VcdToAFifo",
     "mkfifo p; cat p >seen.vcd & $P --vcd=p; status=$?; wait; exit $status",
     0,
     "",
     "",
     {{"seen.vcd", FileState::vcd_to, 320 * ns}}},

    // A writer that fails leaves the others complete.
    {"FirstWriterFails",
     "$P --vcd=/dev/full --vcdgz=x.vcd.gz --fst=x.fst",
     1,
     "flipflop_tb:error: cannot write /dev/full: No space left on device\n",
     "",
     {{"x.vcd.gz", FileState::gzip_vcd_to, 320 * ns},
      {"x.fst", FileState::fst_to, 320 * ns}}},
    {"MiddleWriterFails",
     "$P --vcd=x.vcd --vcdgz=/dev/full --fst=x.fst",
     1,
     "flipflop_tb:error: cannot close /dev/full: No space left on device\n",
     "",
     {{"x.vcd", FileState::vcd_to, 320 * ns},
      {"x.fst", FileState::fst_to, 320 * ns}}},

    // A dangling link names the file this run creates, and removes when
    // the run fails before any dump is written.
    {"DanglingLinkWithBadInput",
     "ln -s target.vcd dl.vcd; $P --vcd=dl.vcd -gX=1",
     1,
     "flipflop_tb:error: the top entity flipflop_tb has no generic 'X'\n"
     "flipflop_tb:error: error during elaboration\n",
     "",
     {{"target.vcd", FileState::absent}, {"dl.vcd", FileState::dangling_link}}},
    {"DanglingLink",
     "ln -s target.vcd dl.vcd; $P --vcd=dl.vcd",
     0,
     "",
     "",
     {{"target.vcd", FileState::vcd_to, 320 * ns}}},
    // A file that held more before holds the new FST alone.
    {"FstReplacesALongerFile",
     "head -c 1000000 /dev/zero >x.fst; $P --fst=x.fst",
     0,
     "",
     "",
     {{"x.fst", FileState::fst_to, 320 * ns}}},
    // A relative link names a file in its own folder, an absolute one the
    // file it names, and a chain of links is followed to its end.
    {"DanglingLinkInAFolder",
     "mkdir d; ln -s t.vcd d/l.vcd; $P --vcd=d/l.vcd",
     0,
     "",
     "",
     {{"d/t.vcd", FileState::vcd_to, 320 * ns}}},
    {"DanglingAbsoluteLink",
     "mkdir d; ln -s \"$PWD/t.vcd\" d/l.vcd; $P --vcd=d/l.vcd",
     0,
     "",
     "",
     {{"t.vcd", FileState::vcd_to, 320 * ns}}},
    {"DanglingChainWithBadInput",
     "ln -s l2.vcd l1.vcd; ln -s t.vcd l2.vcd; $P --vcd=l1.vcd -gX=1",
     1,
     "flipflop_tb:error: the top entity flipflop_tb has no generic 'X'\n"
     "flipflop_tb:error: error during elaboration\n",
     "",
     {{"t.vcd", FileState::absent},
      {"l1.vcd", FileState::dangling_link},
      {"l2.vcd", FileState::dangling_link}}},
    // A file made by the run may be read and written by all, as the umask
    // allows.
    {"NewFileMode", "umask 022; $P --fst=x.fst && stat -c %a x.fst", 0, "644\n",
     ""},
    {"OldFileWithBadInput",
     "echo old >o.vcd; $P --fst=o.vcd -gX=1",
     1,
     "flipflop_tb:error: the top entity flipflop_tb has no generic 'X'\n"
     "flipflop_tb:error: error during elaboration\n",
     "",
     {{"o.vcd", FileState::holding, 0, "old\n"}}},

    {"PathTooLong", "$P --vcd=" + too_long, 1,
     "flipflop_tb:error: cannot open " + too_long + ": File name too long\n",
     ""},
    {"LinkTooLongInItsFolder", long_link_command(), 1,
     "flipflop_tb:error: cannot open dd/l.vcd: File name too long\n", ""},
    {"FolderForAFile", "mkdir d.vcd; $P --vcd=d.vcd", 1,
     "flipflop_tb:error: cannot open d.vcd: Is a directory\n", ""},

    // A runtime fault is no failure of the design: --expect-failure does
    // not turn it into a success.
    {"InternalErrorExpectingFailure",
     "$S/flipflop_tb_internal_error --expect-failure --vcd=x.vcd",
     1,
     "flipflop_tb_internal_error:error: internal error: assertion with "
     "severity 7\n",
     "",
     {{"x.vcd", FileState::vcd_to, 0}}},
    {"NoMemoryExpectingFailure", "$S/flipflop_tb_no_memory --expect-failure", 1,
     "flipflop_tb_no_memory:error: cannot allocate 4294967295 bytes\n", ""},
    {"NoCompressionExpectingFailure",
     "$S/flipflop_tb_no_deflate --expect-failure --fst=x.fst --vcd=x.vcd",
     1,
     "flipflop_tb_no_deflate:error: cannot compress x.fst: cannot allocate "
     "memory\n",
     "",
     {{"x.fst", FileState::absent}, {"x.vcd", FileState::vcd_to, 320 * ns}}},

    // A design that registers no top has nothing to show.
    {"NoTopTree", "$S/standin_flags_consistent --disp-tree", 1, no_top, ""},
    {"NoTopRtiDump", "$S/standin_flags_consistent --dump-rti", 1, no_top, ""},
    {"NoTopVcd",
     "$S/standin_flags_consistent --vcd=x.vcd",
     1,
     no_top,
     "",
     {{"x.vcd", FileState::absent}}},
    {"NoTopFst",
     "$S/standin_flags_consistent --fst=x.fst",
     1,
     no_top,
     "",
     {{"x.fst", FileState::absent}}},
};

void expect_state(const ScratchFolder& folder, const FileState& f) {
  std::string path = folder.file(f.name);
  struct stat link;
  bool exists = lstat(path.c_str(), &link) == 0;
  switch (f.kind) {
    case FileState::absent:
      EXPECT_FALSE(exists) << f.name;
      break;
    case FileState::holding:
      EXPECT_EQ(read_file(path), f.text) << f.name;
      break;
    case FileState::vcd_to:
      EXPECT_EQ(read_file(path).rfind("$date", 0), 0u) << f.name;
      EXPECT_EQ(last_time_line(read_file(path)), "#" + std::to_string(f.end))
          << f.name;
      break;
    case FileState::gzip_vcd_to:
      EXPECT_EQ(last_time_line(gunzip_file(path)), "#" + std::to_string(f.end))
          << f.name;
      break;
    case FileState::fst_to: {
      FstSummary summary = read_fst_summary(path);
      EXPECT_EQ(summary.end_time, f.end) << f.name;
      EXPECT_TRUE(summary.blocks_fill_file) << f.name;
      EXPECT_EQ(read_fst(path).variables.size(), 8u) << f.name;
      break;
    }
    case FileState::dangling_link:
      EXPECT_TRUE(exists && S_ISLNK(link.st_mode)) << f.name;
      EXPECT_NE(access(path.c_str(), F_OK), 0) << f.name;
      break;
  }
}

class LostOutput : public testing::TestWithParam<Case> {};

TEST_P(LostOutput, LeavesTheStatusStreamsAndFiles) {
  const Case& c = GetParam();
  ScratchFolder folder;
  ProgramRun run =
      run_shell(folder.path(), "P='" SIM_PROGRAM_DIR
                               "/flipflop_tb' S='" SIM_STANDIN_DIR "'; " +
                                   c.command);
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.output, c.output);
  EXPECT_EQ(run.errors, c.errors);
  for (const FileState& f : c.files) expect_state(folder, f);
}

INSTANTIATE_TEST_SUITE_P(Commands, LostOutput, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
