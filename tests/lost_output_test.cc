// No output is lost behind a success: standard output that fails, is
// closed or whose reader leaves, waveform files under two names, on a FIFO,
// through a dangling link, as the file of standard output, at a file-size
// limit or beside a writer that fails, runtime faults under
// --expect-failure, and records that break the walks; no message is split
// by a value it shows. Each case is a shell command run in a scratch
// folder, with the exit status, the standard streams and the files it must
// leave.
#include <gmock/gmock.h>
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
#include "vcd_reading.h"

namespace {

constexpr uint64_t ns = 1000000;  // in femtoseconds, the design's resolution

// What a file must be once the command has run.
struct FileState {
  enum Kind {
    absent,         // no file, nor a link
    holding,        // exactly TEXT
    vcd_to,         // TEXT, then a whole VCD whose last time is END
    gzip_vcd_to,    // a whole gzip stream of a VCD whose last time is END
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
  // Standard output, where the command leaves it.
  testing::Matcher<const std::string&> output;
  std::string errors;  // standard error
  std::vector<FileState> files = {};
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

std::string lost(const std::string& program, const std::string& reason) {
  return program + ":error: cannot write standard output: " + reason + "\n";
}
const std::string full = "No space left on device";
const std::string closed = "Bad file descriptor";
const std::string broken = "Broken pipe";

const std::string stopped =
    "flipflop_tb:info: simulation stopped by --stop-time @150ns\n";

// COMMAND with its standard output into a pipe whose reader has closed its
// end before COMMAND starts: the reader closes it, then lets COMMAND start
// through a FIFO. Exits with the status of COMMAND.
std::string into_closed_pipe(const std::string& command) {
  return "mkfifo go; { read line <go; " + command +
         "; echo $? >status; } | { exec 0<&-; echo >go; }; exit $(cat status)";
}

const std::string no_top =
    "elaborated\n"
    "standin_flags_consistent:error: internal error: no top registered\n";

// A run of the stand-in PROGRAM that ends with the internal error MESSAGE
// once READERS walk its records, after printing BEFORE; no run leaves
// the FILES that READERS name.
Case broken_walk(const char* name, const std::string& program,
                 const std::string& readers, const std::string& message,
                 const std::vector<const char*>& files = {},
                 const std::string& before = "") {
  Case c = {name, "$S/" + program + " " + readers, 1,
            before + program + ":error: internal error: " + message + "\n", ""};
  for (const char* file : files) c.files.push_back({file, FileState::absent});
  return c;
}

// The architecture of standin_reports has no entity, and its instance
// record does not name it; standin_top_generics has an entity without its
// library, and the same unnamed instance record.
const std::string no_entity = "record a of kind 5 has no parent";
const std::string no_library = "record top of kind 4 has no parent";
const std::string unnamed_record = "an instance record names no architecture";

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
    // waveform file takes its descriptor, nor is taken for it.
    {"NothingToAClosedOutput", "$P >&-", 0, "", ""},
    {"ReportsToAClosedOutput", "$S/flipflop_tb_no_uut >&-", 1, "",
     lost("flipflop_tb_no_uut", closed)},
    {"VcdToAClosedOutput",
     "$P --vcd=- --vcdgz=a.vcd.gz >&-",
     1,
     "",
     lost("flipflop_tb", closed),
     {{"a.vcd.gz", FileState::gzip_vcd_to, 320 * ns}}},
    {"VcdToNullBesideAClosedOutput", "$P --vcd=/dev/null >&-", 0, "", ""},

    // A reader that leaves: a closed pipe is a failed write like any other.
    {"PipeClosedBeforeTheRun",
     into_closed_pipe("$P --vcd=- --fst=x.fst --vcdgz=x.vcd.gz"),
     1,
     "",
     lost("flipflop_tb", broken),
     {{"x.fst", FileState::fst_to, 320 * ns},
      {"x.vcd.gz", FileState::gzip_vcd_to, 320 * ns}}},
    {"StatsIntoAClosedPipe", into_closed_pipe("$P --stats"), 1, "",
     lost("flipflop_tb", broken)},
    // The reader of p closes it before it opens q, and the run writes
    // nothing before q is open. Every reader gives up after a few seconds,
    // so that a run that never opens its FIFO leaves none behind.
    {"FifoWhoseReaderLeaves",
     "mkfifo p q; timeout 5 sh -c 'exec 3<p; exec 3<&-; cat q >seen.vcd.gz' & "
     "$P --vcd=p --vcdgz=q --fst=x.fst; status=$?; wait; exit $status",
     1,
     "flipflop_tb:error: cannot write p: Broken pipe\n",
     "",
     {{"seen.vcd.gz", FileState::gzip_vcd_to, 320 * ns},
      {"x.fst", FileState::fst_to, 320 * ns}}},

    // A file-size limit: the file that reaches it fails and is removed, the
    // others are completed. The VCD takes about 520 bytes, the gzip VCD 250,
    // the FST 610; a FIFO has no size.
    {"SizeLimitOnVcd",
     "prlimit --fsize=300 $P --vcd=l.vcd --vcdgz=l.vcd.gz",
     1,
     "flipflop_tb:error: cannot write l.vcd: File too large\n",
     "",
     {{"l.vcd", FileState::absent},
      {"l.vcd.gz", FileState::gzip_vcd_to, 320 * ns}}},
    {"SizeLimitOnGzip",
     "mkfifo p; timeout 5 cat p >seen.vcd & prlimit --fsize=100 $P --vcd=p "
     "--vcdgz=l.vcd.gz; status=$?; wait; exit $status",
     1,
     "flipflop_tb:error: cannot close l.vcd.gz: File too large\n",
     "",
     {{"l.vcd.gz", FileState::absent},
      {"seen.vcd", FileState::vcd_to, 320 * ns}}},
    {"SizeLimitOnFst",
     "prlimit --fsize=560 $P --vcd=l.vcd --vcdgz=l.vcd.gz --fst=l.fst",
     1,
     "flipflop_tb:error: cannot write l.fst: File too large\n",
     "",
     {{"l.fst", FileState::absent},
      {"l.vcd", FileState::vcd_to, 320 * ns},
      {"l.vcd.gz", FileState::gzip_vcd_to, 320 * ns}}},
    {"SizeLimitOnEveryFile",
     "ulimit -f 0; $P --vcd=l.vcd --vcdgz=l.vcd.gz --fst=l.fst",
     1,
     "flipflop_tb:error: cannot write l.vcd: File too large\n"
     "flipflop_tb:error: cannot close l.vcd.gz: File too large\n"
     "flipflop_tb:error: cannot write l.fst: File too large\n",
     "",
     {{"l.vcd", FileState::absent},
      {"l.vcd.gz", FileState::absent},
      {"l.fst", FileState::absent}}},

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

    // The file of standard output, under any name, takes a VCD through
    // standard output, after the messages: nothing is overwritten, an
    // appended file keeps what it had.
    {"VcdToDevStdout",
     "$P --vcd=/dev/stdout --stop-time=150ns >out.vcd",
     0,
     "",
     "",
     {{"out.vcd", FileState::vcd_to, 150 * ns, stopped}}},
    {"VcdToProcSelfFd",
     "$P --vcd=/proc/self/fd/1 --stop-time=150ns >out.vcd",
     0,
     "",
     "",
     {{"out.vcd", FileState::vcd_to, 150 * ns, stopped}}},
    {"VcdToDevFd",
     "$P --vcd=/dev/fd/1 --stop-time=150ns >out.vcd",
     0,
     "",
     "",
     {{"out.vcd", FileState::vcd_to, 150 * ns, stopped}}},
    {"VcdAppendedToTheLog",
     "echo old >run.log; $P --vcd=run.log --stop-time=150ns >>run.log",
     0,
     "",
     "",
     {{"run.log", FileState::vcd_to, 150 * ns, "old\n" + stopped}}},
    // Standard output carries the messages: neither a gzip VCD nor an FST
    // goes there, under any name.
    {"GzipToStandardOutput",
     "$P --vcdgz=- --stop-time=150ns >o.gz",
     1,
     "",
     "",
     {{"o.gz", FileState::holding, 0,
       "flipflop_tb:error: cannot write gzip VCD to standard output: it "
       "carries the messages\n"}}},
    {"GzipToTheFileOfStandardOutput",
     "$P --vcdgz=out.gz >out.gz",
     1,
     "",
     "",
     {{"out.gz", FileState::holding, 0,
       "flipflop_tb:error: cannot write gzip VCD to out.gz: it is standard "
       "output, which carries the messages\n"}}},
    {"FstToStandardOutputInAFile",
     "$P --fst=- --stop-time=150ns >so.fst",
     1,
     "",
     "",
     {{"so.fst", FileState::holding, 0,
       "flipflop_tb:error: cannot write FST to standard output: it carries "
       "the messages\n"}}},
    {"FstAppendedToStandardOutput",
     "echo old >so.fst; $P --fst=- >>so.fst",
     1,
     "",
     "",
     {{"so.fst", FileState::holding, 0,
       "old\nflipflop_tb:error: cannot write FST to standard output: it "
       "carries the messages\n"}}},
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
    {"FstToAFolder", "mkdir d.fst; $P --fst=d.fst", 1,
     "flipflop_tb:error: cannot open d.fst: Is a directory\n", ""},
    // Every target that can be refused is refused before a FIFO is opened,
    // which would wait for a reader.
    {"FifoBesideAnFstToADevice",
     "mkfifo p; timeout 5 $P --vcd=p --fst=/dev/null", 1,
     "flipflop_tb:error: cannot write FST to /dev/null: its header is "
     "rewritten at the end\n",
     ""},
    {"FifoBesideAFolder",
     "mkfifo p; mkdir d.fst; timeout 5 $P --vcd=p --fst=d.fst", 1,
     "flipflop_tb:error: cannot open d.fst: Is a directory\n", ""},
    {"FifoBesideAMissingFolder",
     "mkfifo p; timeout 5 $P --vcd=p --vcdgz=none/x.vcd.gz", 1,
     "flipflop_tb:error: cannot open none/x.vcd.gz: No such file or "
     "directory\n",
     ""},
    {"FifoBesideOneFileUnderTwoNames",
     "mkfifo p; timeout 5 $P --vcd=p --vcdgz=a --fst=./a",
     1,
     "flipflop_tb:error: options --vcdgz and --fst name the same file a\n",
     "",
     {{"a", FileState::absent}}},
    {"FifoUnderTwoNames", "mkfifo p; ln -s p q; timeout 5 $P --vcd=p --vcdgz=q",
     1, "flipflop_tb:error: options --vcd and --vcdgz name the same file p\n",
     ""},
    // A VCD is a stream: a reader on a FIFO watches the run.
    {"VcdToAFifo",
     "mkfifo p; timeout 5 cat p >seen.vcd & $P --vcd=p; status=$?; wait; "
     "exit $status",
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
    // zlib may hold the whole dump until the file is closed.
    {"MiddleWriterFails",
     "$P --vcd=x.vcd --vcdgz=/dev/full --fst=x.fst",
     1,
     testing::AnyOf(
         "flipflop_tb:error: cannot write /dev/full: No space left on device\n",
         "flipflop_tb:error: cannot close /dev/full: No space left on "
         "device\n"),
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
    {"NoTopSignalTrace", "$S/standin_flags_consistent --trace-signals", 1,
     no_top, ""},
    {"NoTopGzipVcd",
     "$S/standin_flags_consistent --vcdgz=x.vcd.gz",
     1,
     no_top,
     "",
     {{"x.vcd.gz", FileState::absent}}},
    // Without processes, the process trace walks no record.
    {"NoTopProcessTrace", "$S/standin_flags_consistent --trace-processes", 0,
     "elaborated\n", ""},

    // Records that break the walk end the run at the first reader that
    // follows them; a waveform file begun for the run is removed.
    broken_walk("NoEntityTree", "standin_reports", "--disp-tree", no_entity),
    broken_walk("NoEntityRtiDump", "standin_reports", "--dump-rti", no_entity),
    broken_walk("NoEntitySignalTrace", "standin_reports", "--trace-signals",
                unnamed_record),
    broken_walk("NoEntityProcessTrace", "standin_reports", "--trace-processes",
                unnamed_record),
    broken_walk("NoEntityVcd", "standin_reports", "--vcd=x.vcd", no_entity,
                {"x.vcd"}),
    broken_walk("NoEntityFst", "standin_reports", "--fst=x.fst", no_entity,
                {"x.fst"}),
    broken_walk("NoEntityGzipVcd", "standin_reports", "--vcdgz=x.vcd.gz",
                no_entity, {"x.vcd.gz"}),
    broken_walk("NoEntityVcdToStandardOutput", "standin_reports", "--vcd=-",
                no_entity),
    broken_walk("NoEntityTreeBeforeTheFiles", "standin_reports",
                "--vcd=x.vcd --fst=x.fst --disp-tree", no_entity,
                {"x.vcd", "x.fst"}),
    broken_walk("NoLibraryRtiDump", "standin_top_generics", "--dump-rti",
                no_library, {}, "elaborated\n"),
    broken_walk("NoLibrarySignalTrace", "standin_top_generics",
                "--trace-signals --vcd=x.vcd", unnamed_record, {"x.vcd"},
                "elaborated\n"),

    // A value echoed in a message stays on its one line, escaped.
    {"NewlineInAValue", "$P '--stop-time=1\nflipflop_tb:info: forged'", 1,
     "flipflop_tb:error: bad value '1\\nflipflop_tb:info: forged' for option "
     "--stop-time\n",
     ""},
    {"EscapeInAnOption", "$P '--x\x1b[2J\\'", 1,
     "flipflop_tb:error: unknown option '--x\\x1b[2J\\\\', see --help\n", ""},
    {"NewlineInAGenericForm", "$P '-g\n'", 1,
     "flipflop_tb:error: option -g\\n needs the form -gNAME=VALUE\n", ""},
    {"NewlineInAGenericName", "$P '-gx\ny=1'", 1,
     "flipflop_tb:error: the top entity flipflop_tb has no generic "
     "'x\\ny'\nflipflop_tb:error: error during elaboration\n",
     ""},
    {"NewlineInAFileNotOpened", "$P '--vcd=no/such\n\xc3\xa9'", 1,
     "flipflop_tb:error: cannot open no/such\\n\\xc3\\xa9: No such file or "
     "directory\n",
     ""},
    {"NewlineInAFileNotWritten", "ln -s /dev/full 'f\nl'; $P '--vcd=f\nl'", 1,
     "flipflop_tb:error: cannot write f\\nl: No space left on device\n", ""},
    {"NewlineInAFileNamedTwice",
     "$P '--vcd=s\n' '--vcdgz=./s\n'",
     1,
     "flipflop_tb:error: options --vcd and --vcdgz name the same file "
     "s\\n\n",
     "",
     {{"s\n", FileState::absent}}},
    {"EscapeInAFifoForFst", "mkfifo 'p\x1b'; timeout 10 $P '--fst=p\x1b'", 1,
     "flipflop_tb:error: cannot write FST to p\\x1b: its header is "
     "rewritten at the end\n",
     ""},
    {"NewlineInTheProgramName", "ln -s \"$P\" 'p\nq'; './p\nq' --x", 1,
     "p\\nq:error: unknown option '--x', see --help\n", ""},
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
    case FileState::vcd_to: {
      std::string text = read_file(path);
      EXPECT_EQ(text.rfind(f.text + "$date", 0), 0u) << f.name;
      EXPECT_EQ(read_vcd(text.substr(f.text.size())).end_time, f.end) << f.name;
      break;
    }
    case FileState::gzip_vcd_to:
      EXPECT_EQ(read_vcd(gunzip_file(path)).end_time, f.end) << f.name;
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
  EXPECT_THAT(run.output, c.output);
  EXPECT_EQ(run.errors, c.errors);
  for (const FileState& f : c.files) expect_state(folder, f);
}

INSTANTIATE_TEST_SUITE_P(Commands, LostOutput, testing::ValuesIn(cases),
                         [](const auto& test) { return test.param.name; });

}  // namespace
