// Text files printed through zBxPrintFile and shown by a host's rich-text
// region, each in a child process of its own so that peak memory figures do
// not mix: lines of words, one run of letters without a break, and empty
// lines, at sizes up to the most a text may hold. Time should grow with the
// size, not faster; memory stays within about ten times the file beyond
// what printing anything costs. A child runs with --print KIND BYTES or
// --region BYTES.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/child_process.h"
#include "bench/peak_memory.h"
#include "bench/result_table.h"
#include "bench/scratch_folder.h"
#include "bench/stopwatch.h"
#include "engine/zbx_qn.h"

namespace {

// kind chooses what TextOf writes, and bytes is the file's exact length.
struct Case {
  const char* kind;
  int64_t bytes;
};

// The largest sizes stay just under the 4,000,000 characters a text holds.
const std::vector<Case> kCases = {
    {"words", 10},          {"words", 1'000'000}, {"words", 3'900'000}, {"run", 100'000},
    {"run", 1'000'000},     {"run", 3'900'000},   {"empty-lines", 199'000},
};
// The run lengths given to the --region children.
const std::vector<int64_t> kRegionSizes = {1'000'000, 3'900'000};

// "run" gives only x and "empty-lines" only newlines; otherwise six words are cycled, each
// followed by a space and every twelfth by CRLF, and the text is cut to exactly bytes: 10 gives
// "alpha beta".
std::string TextOf(const std::string& kind, int64_t bytes) {
  std::string text;
  text.reserve(static_cast<size_t>(bytes));
  if (kind == "run") return std::string(static_cast<size_t>(bytes), 'x');
  if (kind == "empty-lines") return std::string(static_cast<size_t>(bytes), '\n');
  static const char* const kWords[] = {"alpha", "beta", "gamma", "delta", "epsilon", "zeta"};
  for (int word = 0; static_cast<int64_t>(text.size()) < bytes; ++word) {
    text += kWords[word % 6];
    text += word % 12 == 11 ? "\r\n" : " ";
  }
  text.resize(static_cast<size_t>(bytes));
  return text;
}

// Binary mode keeps the CRLF and newline bytes exactly as given.
void Write(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// RTFFILE names run.txt without a folder; the child writes run.txt beside notes.qnf.
constexpr const char* kRegionTemplate =
    "[STYLES]\r\nRS0=LABELSTYLE\r\n[RS0]\r\nSTYLENAME=DEFAULTSTYLE\r\nSTYLE=0\r\nSIZE=10\r\nCOLOR=0\r\n"
    "NAME=Arial\r\n[RSTYLES]\r\nRR0=REPORTSTYLE\r\n[RR0]\r\nREPORTWIDTH=7.5\r\nREPORTHEIGHT=10\r\n"
    "PLACELEFT=0.5\r\nPLACETOP=0.5\r\nORIENTATION=0\r\nBORDERSTYLE=0\r\n[REPORT]\r\nRC1=FIXEDREGION\r\n[RC1]\r\n"
    "NAME=Body\r\nLEFT=0\r\nTOP=0\r\nWIDTH=750\r\nHEIGHT=1000\r\nPARENT=REPORT\r\nBORDERSTYLE=0\r\n[Body]\r\n"
    "RC2=RICHTEXTREGION\r\n[RC2]\r\nNAME=Notes\r\nLEFT=0\r\nTOP=0\r\nWIDTH=750\r\nHEIGHT=400\r\nPARENT=Body\r\n"
    "STYLE=DEFAULTSTYLE\r\nRTFFILE=run.txt\r\nFILELOCATION=\r\n";

// Prints "milliseconds peak-kilobytes" for the parent.
int RunChild(const std::vector<std::string>& arguments) {
  // Each child prints to out.pdf in a scratch folder of its own, set before any engine call.
  bench::ScratchFolder scratch("tessel_text_bench");
  const std::string pdf = (scratch.Path() / "out.pdf").string();
  ::setenv("ZBX_PRINT_TO", pdf.c_str(), 1);
  double milliseconds = 0;
  // The print branch times zBxPrintFile alone, after the file is written; the region branch times
  // creating, printing and freeing the report.
  if (arguments[0] == "--print") {
    const std::filesystem::path file = scratch.Path() / "text.txt";
    Write(file, TextOf(arguments[1], std::stoll(arguments[2])));
    bench::Stopwatch clock;
    if (zBxPrintFile(file.string().c_str()) != 0) throw std::runtime_error("zBxPrintFile failed");
    milliseconds = clock.Milliseconds();
  } else {
    Write(scratch.Path() / "run.txt", TextOf("run", std::stoll(arguments[1])));
    Write(scratch.Path() / "notes.qnf", kRegionTemplate);
    bench::Stopwatch clock;
    zBxCreateReport((scratch.Path() / "notes.qnf").string().c_str());
    zBxPrintReport();
    zBxFreeReport();
    milliseconds = clock.Milliseconds();
  }
  // This is the line Measure's sscanf reads.
  std::cout << milliseconds << " " << bench::PeakResidentKilobytes() << "\n";
  return 0;
}

struct Measured {
  double milliseconds = 0;
  double peakMB = 0;
};

// Runs this same program with the arguments; a non-zero exit or output without two numbers throws,
// and main then returns 2.
Measured Measure(const std::vector<std::string>& arguments, const std::filesystem::path& log) {
  std::vector<std::string> command = {bench::OwnExecutable().string()};
  command.insert(command.end(), arguments.begin(), arguments.end());
  const bench::ChildResult child = bench::RunChild(command, log);
  if (child.exitCode != 0) throw std::runtime_error("a child run failed: see " + log.string());
  Measured measured;
  long long kilobytes = 0;
  if (std::sscanf(child.output.c_str(), "%lf %lld", &measured.milliseconds, &kilobytes) != 2) {
    throw std::runtime_error("a child run said nothing: see " + log.string());
  }
  // Kilobytes to decimal megabytes: 20,000 kB is 20.48 MB.
  measured.peakMB = static_cast<double>(kilobytes) * 1024 / 1e6;
  return measured;
}

int RunTable() {
  bench::ScratchFolder scratch("tessel_text_bench_log");
  const std::filesystem::path log = scratch.Path() / "children.log";
  bench::ResultTable table({"zBxPrintFile of", "MB", "ms", "ms per MB", "peak MB", "over base MB", "x file"});
  double baseMB = 0;
  for (const Case& row : kCases) {
    const Measured measured = Measure({"--print", row.kind, std::to_string(row.bytes)}, log);
    const double fileMB = static_cast<double>(row.bytes) / 1e6;
    // The 10-byte case comes first in kCases, so every later row, the region rows included,
    // subtracts its peak.
    if (row.bytes <= 10) baseMB = measured.peakMB;
    const double over = measured.peakMB - baseMB;
    // For the base row the per-MB columns stay empty. For the others, with a 40 MB base and an 80
    // MB peak for 3.9 MB, over is 40 and x file is 10.3.
    table.AddRow({row.kind, bench::Fixed(fileMB, 2), bench::Fixed(measured.milliseconds, 0),
                  row.bytes > 10 ? bench::Fixed(measured.milliseconds / fileMB, 0) : "",
                  bench::Fixed(measured.peakMB, 1), bench::Fixed(over, 1),
                  row.bytes > 10 ? bench::Fixed(over / fileMB, 1) : ""});
  }
  for (const int64_t bytes : kRegionSizes) {
    const Measured measured = Measure({"--region", std::to_string(bytes)}, log);
    const double fileMB = static_cast<double>(bytes) / 1e6;
    const double over = measured.peakMB - baseMB;
    table.AddRow({"region: run", bench::Fixed(fileMB, 2), bench::Fixed(measured.milliseconds, 0),
                  bench::Fixed(measured.milliseconds / fileMB, 0), bench::Fixed(measured.peakMB, 1),
                  bench::Fixed(over, 1), bench::Fixed(over / fileMB, 1)});
  }
  std::cout << "Text files printed to PDF (one child process each; base: a 10-byte file)\n\n"
            << table.Text();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // No arguments builds the table; the exact child argument forms run a child, and anything else
    // throws.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) return RunTable();
    if ((arguments[0] == "--print" && arguments.size() == 3) || (arguments[0] == "--region" && arguments.size() == 2)) {
      return RunChild(arguments);
    }
    throw std::invalid_argument("takes no arguments (a child takes --print KIND BYTES or --region BYTES)");
  } catch (const std::exception& error) {
    std::cerr << "tessel_text_bench: " << error.what() << "\n";
    return 2;
  }
}
