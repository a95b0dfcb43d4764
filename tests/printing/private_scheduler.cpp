/*
 * Runs a private cupsd as a child process for tests. The constructor writes the configuration into
 * a temporary folder. Start forks and execs cupsd in the foreground and polls lpstat until it
 * answers; the constructor then adds the first queue and makes it the default. Admin runs a CUPS
 * command line against the private socket, and AddQueue, Start and WaitForPrintedFile use it for
 * their checks and waits. Stop, also called by the destructor, ends the child with stronger
 * signals in turn; Freeze and Thaw suspend and resume it. Each wait polls every 100 ms until a
 * deadline.
 */
#include "tests/printing/private_scheduler.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <functional>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace tessel_test {
namespace {

constexpr const char* kCupsd = "/usr/sbin/cupsd";

// Polls done every 100 ms until the deadline, then checks once more, so a condition met just at
// the deadline still counts. With 0 ms it checks once.
bool WaitUntil(int milliseconds, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  while (std::chrono::steady_clock::now() < end) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return done();
}

}  // namespace

bool PrivateScheduler::Installed() { return ::access(kCupsd, X_OK) == 0; }

PrivateScheduler::PrivateScheduler(const std::string& queue)
    : socket_((folder_.Path() / "cups.sock").string()),
      queue_(queue),
      server_("CUPS_SERVER", socket_.c_str()),
      serverRoot_("CUPS_SERVERROOT", (folder_.Path() / "conf").c_str()) {
  // Without cupsd the object stays not Running and why_ says why; the environment members have
  // already been set by this point.
  if (!Installed()) {
    why_ = std::string(kCupsd) + " is not installed (Debian package cups)";
    return;
  }
  const std::string root = folder_.Path().string();
  // Creates the spool, cache, state and log folders that the configuration names, plus out for the
  // queues' files.
  for (const char* sub : {"spool/tmp", "cache", "state", "log", "out"}) {
    std::filesystem::create_directories(folder_.Path() / sub);
  }
  // The scheduler runs filters as another user, who must write the output.
  ::chmod(root.c_str(), 0755);
  ::chmod((root + "/out").c_str(), 0777);
  // output_ is the first queue's file, which PrintedFile returns for an empty queue name.
  output_ = root + "/out/" + queue + ".pdf";
  // cupsd listens only on the folder's socket, allows every request, and has no browsing or web
  // interface. PreserveJobFiles keeps each handed document in the spool for LastHandedDocument.
  folder_.Write("conf/cupsd.conf",
            "Listen " + socket_ + "\nLogLevel info\nWebInterface No\nBrowsing No\nPreserveJobFiles Yes\n"
            "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
            "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n</Policy>\n");
  folder_.Write("conf/cups-files.conf",
            "FileDevice Yes\nServerRoot " + root + "/conf\nRequestRoot " + root + "/spool\n"
            "TempDir " + root + "/spool/tmp\nCacheDir " + root + "/cache\nStateDir " + root +
            "/state\nErrorLog " + root + "/log/error_log\nAccessLog " + root +
            "/log/access_log\nPageLog " + root + "/log/page_log\n"
            "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nPrintcap " + root + "/printcap\n");
  if (!Start()) return;
  // The queue becomes the default only after AddQueue has seen it accepting jobs.
  if (AddQueue(queue, "Letter")) Admin("lpadmin -d " + queue);
}

bool PrivateScheduler::Start() {
  const std::string root = folder_.Path().string();
  child_ = ::fork();
  if (child_ == 0) {
    // A test that dies without its destructor takes the scheduler along.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    const std::string conf = root + "/conf/cupsd.conf";
    const std::string files = root + "/conf/cups-files.conf";
    ::execl(kCupsd, kCupsd, "-f", "-c", conf.c_str(), "-s", files.c_str(), static_cast<char*>(nullptr));
    ::_exit(127);
  }
  if (child_ < 0) {
    why_ = "cupsd could not be started";
    return false;
  }
  // The scheduler counts as ready when lpstat -r reports it running within 15 s. Otherwise the
  // error log goes into why_.
  if (!WaitUntil(15000, [this] { return Admin("lpstat -r").find("is running") != std::string::npos; })) {
    why_ = "the private cupsd did not come up: " + Log();
    return false;
  }
  return true;
}

void PrivateScheduler::Stop() {
  // Stop resets child_ to -1, so a second call, such as the destructor's after an explicit Stop,
  // does nothing.
  if (child_ <= 0) return;
  ::kill(child_, SIGCONT);
  ::kill(child_, SIGTERM);
  // SIGCONT comes first so a frozen scheduler can act on SIGTERM. If it has not exited after 3 s,
  // it is killed and waited for.
  if (!WaitUntil(3000, [this] { return ::waitpid(child_, nullptr, WNOHANG) == child_; })) {
    ::kill(child_, SIGKILL);
    ::waitpid(child_, nullptr, 0);
  }
  child_ = -1;
}

// SIGSTOP suspends cupsd: clients can still connect to its socket, but nothing answers until
// SIGCONT.
void PrivateScheduler::Freeze() { ::kill(child_, SIGSTOP); }
void PrivateScheduler::Thaw() { ::kill(child_, SIGCONT); }

bool PrivateScheduler::AddQueue(const std::string& queue, const std::string& paper) {
  // A PDF queue whose device is a file: what arrives is what was printed.
  Admin("lpadmin -p " + queue + " -E -v file://" + PrintedFile(queue) +
        " -P /usr/share/ppd/cupsfilters/Generic-PDF_Printer-PDF.ppd -o PageSize=" + paper);
  // Success is judged by lpstat -a reporting the queue as accepting, not by lpadmin's output.
  if (Admin("lpstat -a " + queue).find("accepting") != std::string::npos) return true;
  why_ = "the private cupsd did not make the queue: " + Log();
  return false;
}

PrivateScheduler::~PrivateScheduler() { Stop(); }

std::string PrivateScheduler::PrintedFile(const std::string& queue) const {
  return queue.empty() ? output_ : folder_.Path().string() + "/out/" + queue + ".pdf";
}

std::string PrivateScheduler::Admin(const std::string& command) const {
  // The socket is passed on the command line too, so the command reaches this scheduler whatever
  // the process environment holds. timeout caps each command at 20 s, and stderr is merged into
  // the result.
  return CommandOutput("CUPS_SERVER='" + socket_ + "' timeout 20 " + command + " 2>&1");
}

std::string PrivateScheduler::WaitForPrintedFile(int seconds, const std::string& queue) const {
  const std::string name = queue.empty() ? queue_ : queue;
  const std::string file = PrintedFile(name);
  // The wait ends only when lpstat -o lists no job for the queue, the file exists and pdfinfo
  // reads a page count from it, so a file still being written is not returned.
  const bool done = WaitUntil(seconds * 1000, [this, &name, &file] {
    return Admin("lpstat -o " + name).empty() && std::filesystem::exists(file) &&
           !PdfInfo(file)["Pages"].empty();
  });
  return done ? file : std::string();
}

std::string PrivateScheduler::LastHandedDocument() const {
  std::string newest;
  // Spool data files start with "d", and the greatest full path by string comparison is taken as
  // the newest.
  for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "spool")) {
    const std::string name = entry.path().filename().string();
    if (name.starts_with("d") && entry.path().string() > newest) newest = entry.path().string();
  }
  return newest;
}

std::string PrivateScheduler::Log() const {
  // A missing log file gives an empty string, since cat's error goes to /dev/null.
  return CommandOutput("cat '" + folder_.Path().string() + "/log/error_log' 2>/dev/null");
}

}  // namespace tessel_test
