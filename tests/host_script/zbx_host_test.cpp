// zbx_host as a whole, against stand-in engines built with the descriptions:
// what it reports, what reaches the library, and what it refuses.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "host_process.h"

namespace host_test {
namespace {

// Exit status 1 means the script was stopped by an error in it. Status 2 means the host could not
// start: bad arguments, an unreadable script or a refused library. The fileLocation failure test
// expects a separate status, 3.
constexpr int kScriptStopped = 1;
constexpr int kCannotStart = 2;

// The script calls each function at least once, and zBxSetVariable twice. The stub library prints
// a "stub …" line for the calls it records. For each call, the host then echoes the call with its
// arguments and its result.
TEST(ZbxHost, RunsAScriptThroughEveryKindOfCall) {
  ScratchFolder scratch;
  const auto script = scratch.Write("run.txt",
                                    "zBxCreateReport(fileLocation^\"r.qnf\")\r\n"
                                    "zBxBeginRegion(\"Region1\")\r\n"
                                    "     Result:=zBxSetVariable(\"VAR1\",\"abc\")\r\n"
                                    "     zBxSetVariable(\"VAR2\",Result)\r\n"
                                    "zBxEndRegion()\r\n"
                                    "zBxSetHighlight(\"VAR2\",\"10\",\"greaterThan\")\r\n"
                                    "zBxPrintGraphicFile(\"pic.bmp\",1,2,3)\r\n"
                                    "zBxPrintScreen(4,5,6)\r\n"
                                    "zBxPrintWindow(1000,1,2,3)\r\n"
                                    "zBxPrintFile(\"none.txt\")\r\n"
                                    "zBxPreviewReport()\r\n"
                                    "zBxPrintWithDialog()\r\n"
                                    "zBxPrintReport()\r\n"
                                    "zBxFreeReport()\r\n");
  // fileLocation expands to the script's folder with a trailing slash, and ^ joins it to "r.qnf".
  const std::string folder = scratch.Path().string() + "/";
  const HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, script.string()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  // The first zBxSetVariable returns 3 into Result, which reaches the second call as the text "3".
  // The indented lines inside the region run like any others. The fixed results such as 123, 456
  // and 877 come from the fixture library.
  EXPECT_EQ(run.out,
            "stub create [" + folder + "r.qnf]\n"
            "zBxCreateReport(\"" + folder + "r.qnf\") = 0\n"
            "stub begin [Region1]\n"
            "zBxBeginRegion(\"Region1\") = 0\n"
            "stub set [VAR1] [abc]\n"
            "zBxSetVariable(\"VAR1\", \"abc\") = 3\n"
            "stub set [VAR2] [3]\n"
            "zBxSetVariable(\"VAR2\", \"3\") = 1\n"
            "stub end\n"
            "zBxEndRegion() = 0\n"
            "stub highlight [VAR2] [10] [greaterThan]\n"
            "zBxSetHighlight(\"VAR2\", \"10\", \"greaterThan\") = 0\n"
            "stub graphic [pic.bmp]\n"
            "zBxPrintGraphicFile(\"pic.bmp\", 1, 2, 3) = 123\n"
            "zBxPrintScreen(4, 5, 6) = 456\n"
            "zBxPrintWindow(1000, 1, 2, 3) = 877\n"
            "zBxPrintFile(\"none.txt\") = -1\n"
            "zBxPreviewReport() = 7\n"
            "zBxPrintWithDialog() = 0\n"
            "stub print\n"
            "zBxPrintReport() = 0\n"
            "stub free\n"
            "zBxFreeReport() = 0\n");
}

TEST(ZbxHost, FileLocationIsTheAbsoluteFolderOfTheScript) {
  ScratchFolder scratch;
  scratch.Write("where.txt", "zBxBeginRegion(fileLocation)\n");
  // The shell changes into the scratch folder ($0) and runs the host ($1) with the fixture ($2) on
  // the relative path ./where.txt. The expected output shows that fileLocation is still made
  // absolute.
  const HostRun run = RunProgram(
      scratch, {"sh", "-c", "cd \"$0\" && exec \"$1\" \"$2\" ./where.txt", scratch.Path().string(),
                ZBX_HOST_PATH, FIXTURE_GOOD});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.out, "stub begin [" + scratch.Path().string() + "/]\n" +
                         "zBxBeginRegion(\"" + scratch.Path().string() + "/\") = 0\n");
}

// A folder the engine's code page cannot hold reaches it with question
// marks and loads no report: the host says so, and its status tells.
TEST(ZbxHost, SaysWhenFileLocationCannotReachTheEngine) {
  ScratchFolder scratch;
  std::filesystem::create_directories(scratch.Path() / "Łódź");
  const auto script = scratch.Write("Łódź/run.txt", "zBxCreateReport(fileLocation^\"r.qnf\")\n");
  const HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, script.string()});
  // Status 3 is neither kScriptStopped nor kCannotStart. The error names the folder with its
  // trailing slash.
  EXPECT_EQ(run.exitCode, 3);
  EXPECT_EQ(run.err, "zbx_host: fileLocation cannot name the folder " + (scratch.Path() / "Łódź").string() +
                         "/ to the engine: it has letters outside Windows-1252\n");
}

TEST(ZbxHost, RefusesAScriptErrorBeforeCallingAnything) {
  ScratchFolder scratch;
  const auto script = scratch.Write("bad.txt",
                                    "zBxCreateReport(fileLocation^\"r.qnf\")\n"
                                    "-- the next call is misspelt\n"
                                    "zBxStartRegion(\"Region1\")\n"
                                    "zBxFreeReport()\n");
  const HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, script.string()});
  EXPECT_EQ(run.exitCode, kScriptStopped);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err,
            "zbx_host: " + script.string() + ", line 3: unknown function \"zBxStartRegion\"\n");
}

// Scripts as editors save them: the engine gets Windows-1252 whichever
// encoding the file was written in, or the line it cannot be given is named.
// A comment, which the engine never sees, may hold any letter.
TEST(ZbxHost, ReadsScriptsInTheEncodingTheirEditorSavedThem) {
  const std::string mark = "\xEF\xBB\xBF";
  const std::string noUtf8 = "line 2: the script is marked as UTF-8, but this line is no UTF-8";
  const std::string unsent = " cannot be sent to the engine, whose text is Windows-1252";
  const std::string cyrillic = "line 2: \"\xD0\x9F\"" + unsent;
  const std::string unread = ", which zbx_host does not read: save it as UTF-8 or Windows-1252";
  // Each case holds a leading mark, the value written into the script, and the expected outcome.
  // That outcome is either the exact bytes the stub must receive or, when it starts with "line ",
  // the error that follows the script path.
  const std::array<std::string, 3> cases[] = {  // mark, value, what the engine gets or the error
      {"", "Caf\xE9", "Caf\xE9"},         {"", "Caf\xC3\xA9 \xE2\x82\xAC\xC5\xB8", "Caf\xE9 \x80\x9F"},
      {"", "\xC3\xA9\xE9", "\xC3\xA9\xE9"}, {"", "Caf\xD0\x9F", cyrillic},
      {mark, "Caf\xC3\xA9", "Caf\xE9"},   {mark, "abc", "abc"},
      {mark, "Caf\xE9", noUtf8},          {mark, "Caf\xD0\x9F", cyrillic},
      {mark + mark, "abc", "line 1: the invisible letter U+FEFF" + unsent},
      {"UTF-16LE\xFF\xFE", "abc", "line 1: the script is UTF-16" + unread},
      {"UTF-16BE\xFE\xFF", "abc", "line 1: the script is UTF-16" + unread},
      {"UTF-16LE", "abc", "line 1: the script seems to be UTF-16 (its first line is full of NUL bytes)" + unread}};
  // A "UTF-16" prefix is not written out. Character 6 ('L' or 'B') picks the byte order, and the
  // bytes from index 8 on are the mark. Each character then becomes two bytes with a NUL low or
  // high. With plain "UTF-16LE" nothing follows index 8, so only the NUL bytes show the encoding.
  // Any other prefix is simply put before the text.
  const auto saved = [](const std::string& how, const std::string& text) {  // UTF-16: its byte order, then mark
    if (!how.starts_with("UTF-16")) return how + text;
    std::string bytes = how.substr(8);
    for (const char c : text) bytes += how[6] == 'B' ? std::string{'\0', c} : std::string{c, '\0'};
    return bytes;
  };
  for (const auto& [bom, value, outcome] : cases) {
    ScratchFolder scratch;
    const auto script = scratch.Write("enc.txt", saved(bom, "zBxPrintReport()\nzBxSetVariable(\"V\",\"" + value +
                                                              "\")\n-- \xD0\x9F\xD1\x80\xD0\xB8 \"--\"\n"));
    const HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, script.string()});
    if (outcome.starts_with("line ")) {
      EXPECT_EQ(run.exitCode, kScriptStopped);
      EXPECT_EQ(run.err, "zbx_host: " + script.string() + ", " + outcome + "\n");
    } else {
      EXPECT_EQ(run.exitCode, 0) << run.err;
      // A search is enough here, because the zBxPrintReport output comes first.
      EXPECT_NE(run.out.find("stub set [V] [" + outcome + "]\n"), std::string::npos) << run.out;
    }
  }
}

TEST(ZbxHost, StopsAtTheLineWhereAValueDoesNotFit) {
  ScratchFolder scratch;
  const auto script = scratch.Write("stop.txt",
                                    "zBxPrintReport()\n"
                                    "zBxPrintScreen(1,\"wide\",2)\n"
                                    "zBxFreeReport()\n");
  const HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, script.string()});
  EXPECT_EQ(run.exitCode, kScriptStopped);
  EXPECT_EQ(run.out, "stub print\nzBxPrintReport() = 0\n");
  EXPECT_EQ(run.err, "zbx_host: " + script.string() +
                         ", line 2: argument 2 of zBxPrintScreen is not an integer: \"wide\"\n");
}

TEST(ZbxHost, RefusesLibrariesItCannotTrust) {
  ScratchFolder scratch;
  const auto script = scratch.Write("run.txt", "zBxFreeReport()\n");
  const std::string prefix = "zbx_host: refusing ";

  // Each fixture fails a different check when the library is loaded: a function left out of the
  // descriptions, wrong argument letters, or a described but unexported symbol. Each is refused
  // before the script runs, with status 2 and nothing on standard output.
  HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_MISSING_FUNCTION, script.string()});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, prefix + FIXTURE_MISSING_FUNCTION +
                         ": the library does not describe zBxPrintWindow\n");

  run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_WRONG_LETTERS, script.string()});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.err, prefix + FIXTURE_WRONG_LETTERS +
                         ": zBxSetVariable is described with the argument letters \"S\", not \"SS\"\n");

  run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_MISSING_SYMBOL, script.string()});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, prefix + FIXTURE_MISSING_SYMBOL +
                         ": the library describes zBxPrintScreen but does not export it\n");

  // The script file given as the library is rejected as not ELF, and the scratch folder is
  // rejected as not a regular file.
  run = RunProgram(scratch, {ZBX_HOST_PATH, script.string(), script.string()});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.err, prefix + script.string() + ": not an ELF file\n");

  run = RunProgram(scratch, {ZBX_HOST_PATH, scratch.Path().string(), script.string()});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.err, prefix + scratch.Path().string() + ": not a regular file\n");
}

TEST(ZbxHost, NeedsBothArgumentsAndAReadableScript) {
  ScratchFolder scratch;
  // With the script argument left out, the host prints its usage line and exits with status 2.
  HostRun run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD});
  EXPECT_EQ(run.exitCode, kCannotStart);
  EXPECT_EQ(run.err, "usage: zbx_host <path to libzbx_qn.so> <script>\n");

  const std::string missing = (scratch.Path() / "missing.txt").string();
  run = RunProgram(scratch, {ZBX_HOST_PATH, FIXTURE_GOOD, missing});
  EXPECT_EQ(run.exitCode, kCannotStart);
  // Only the start of the message is checked, because the reason after the colon comes from the
  // operating system.
  EXPECT_EQ(run.err.rfind("zbx_host: cannot read " + missing + ": ", 0), 0u) << run.err;
}

}  // namespace
}  // namespace host_test
