/*
 * Runs each download as a curl child process watched by a thread of its own. Get creates the
 * Request, starts Run on a new thread and returns at once; Run spawns curl, reads the body from a
 * pipe, reaps the child and publishes the outcome through Request::Finish. The downloader and its
 * threads share Children, which holds the pids to signal and the closing flag under one mutex. The
 * destructor sets that flag, signals the running children and joins the threads.
 */
#include "platform/services/SubprocessTextDownloader.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace platform {

struct SubprocessTextDownloader::Children {
  std::mutex mutex;
  std::set<pid_t> running;  // guarded by `mutex`
  bool closing = false;     // guarded by `mutex`; no new download starts once set
};

namespace {

using Children = SubprocessTextDownloader::Children;

// Hands an outcome from the download thread to the caller. The plain fields are written before
// done_ is stored with release order, so whoever has seen done() return true may read them without
// a lock; until then they must be left alone.
class Request : public eng::TextRequest {
 public:
  bool done() const override { return done_.load(std::memory_order_acquire); }
  bool ok() const override { return ok_; }
  const std::string& text() const override { return text_; }
  const std::string& error() const override { return error_; }

  void Finish(bool ok, std::string text, std::string error) {
    ok_ = ok;
    text_ = std::move(text);
    error_ = std::move(error);
    done_.store(true, std::memory_order_release);
  }

 private:
  std::atomic<bool> done_{false};
  bool ok_ = false;
  std::string text_;
  std::string error_;
};

// Body of a download thread. It holds its own copies and shared pointers because Get has usually
// returned by the time it works, and each way out calls Finish once, so a caller polling done()
// gets an answer.
void Run(std::shared_ptr<Children> children, std::shared_ptr<Request> request, std::string url, double timeout,
         size_t maxBytes) {
  int fds[2];
  // Close-on-exec, so a second download's curl never holds this one's pipe open.
  if (pipe2(fds, O_CLOEXEC) != 0) {
    request->Finish(false, {}, std::string("cannot start the download: ") + std::strerror(errno));
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 lacks the close-on-exec flag, so curl keeps its standard output while
  // the pipe's original ends close.
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", 0, 0);
  // Rounded up to whole seconds: 2.3 gives 3, and 0.2 gives 1 rather than 0, which curl takes as
  // no limit.
  const std::string seconds = std::to_string(static_cast<int>(std::ceil(timeout)));
  const std::string cap = std::to_string(maxBytes);
  // The address is one argument of its own after "--": it can never become an option.
  std::vector<std::string> args = {"curl", "--silent", "--show-error", "--fail", "--location", "--max-redirs", "3",
                                   "--proto", "=http,https", "--proto-redir", "=http,https", "--max-time", seconds,
                                   "--max-filesize", cap, "--", url};
  // argv points into the strings of `args`, so `args` must not change until the spawn is done.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  int rc = 0;
  bool closing = false;
  {
    // Started and registered in one step, so the downloader's end never misses a child.
    std::lock_guard<std::mutex> lock(children->mutex);
    closing = children->closing;
    if (!closing) {
      rc = posix_spawnp(&pid, "curl", &actions, nullptr, argv.data(), environ);
      if (rc == 0) children->running.insert(pid);
    }
  }
  posix_spawn_file_actions_destroy(&actions);
  // While this process held the write end open, read would never report the end of the body.
  close(fds[1]);
  if (closing || rc != 0) {
    close(fds[0]);
    // posix_spawnp returns its error code, so the text comes from `rc` and not from errno.
    request->Finish(false, {}, closing ? std::string("the game is closing") : std::string("cannot run curl: ") + std::strerror(rc));
    return;
  }
  std::string body;
  bool tooLarge = false;
  char buf[4096];
  // Set later than curl's own limit so that curl normally gives up first and reports a timeout:
  // for 10 s curl stops at 10 and this loop at 11.
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeout + 1);
  for (;;) {
    // Recomputed on every pass, so an answer that trickles in cannot stretch the total time.
    int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
    if (left <= 0) break;
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, left) <= 0) break;
    ssize_t n = read(fds[0], buf, sizeof buf);
    if (n <= 0) break;
    // Tested before appending, so `body` never exceeds the cap. With a cap of 5000, 4096 bytes and
    // then 904 are accepted, but 4096 and then 905 are refused.
    if (body.size() + static_cast<size_t>(n) > maxBytes) {
      tooLarge = true;
      break;
    }
    body.append(buf, static_cast<size_t>(n));
  }
  close(fds[0]);
  int status = 0;
  {
    std::lock_guard<std::mutex> lock(children->mutex);
    kill(pid, SIGTERM);  // harmless when it has already ended: it is not reaped yet
    closing = children->closing;
  }
  waitpid(pid, &status, 0);
  {
    std::lock_guard<std::mutex> lock(children->mutex);
    children->running.erase(pid);
  }
  // Closing wins over whatever curl achieved, even a complete body.
  if (closing) {
    request->Finish(false, {}, "the game is closing");
    return;
  }
  // Comes before the status tests because curl may have been ended by the signal above, and its
  // status would not tell why.
  if (tooLarge) {
    request->Finish(false, {}, "the answer is larger than " + cap + " bytes");
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
    request->Finish(true, std::move(body), {});
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 28) {
    request->Finish(false, {}, "timed out after " + seconds + " s");
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 63) {
    request->Finish(false, {}, "the answer is larger than " + cap + " bytes");
  } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
    request->Finish(false, {}, "curl is not installed");
  } else {
    // -1 stands for a child that was ended by a signal and so has no exit status.
    request->Finish(false, {}, "download failed (curl status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")");
  }
}

}  // namespace

SubprocessTextDownloader::SubprocessTextDownloader() : children_(std::make_shared<Children>()) {}

SubprocessTextDownloader::~SubprocessTextDownloader() {
  {
    std::lock_guard<std::mutex> lock(children_->mutex);
    children_->closing = true;
    for (pid_t pid : children_->running) kill(pid, SIGTERM);  // their pipes close; the threads finish
  }
  // Joined after the lock is released: each thread takes the same mutex to remove its child before
  // it can finish.
  for (std::thread& t : threads_) t.join();
}

// The request can already be done on return, as with a refused address. threads_ has no lock, so
// calls must come from one thread at a time.
std::shared_ptr<eng::TextRequest> SubprocessTextDownloader::Get(std::string_view url, double timeoutSeconds, size_t maxBytes) {
  auto request = std::make_shared<Request>();
  if (!IsHttpUrl(url)) {
    request->Finish(false, {}, "not an http(s) address: " + std::string(url));
    return request;
  }
  // Written as a negation so that NaN gets the default too, as zero and negative limits do.
  if (!(timeoutSeconds > 0)) timeoutSeconds = 10;
  // Past an hour the limit would only overflow the millisecond counts below it.
  timeoutSeconds = std::min(timeoutSeconds, kMaxTimeoutSeconds);
  threads_.emplace_back(Run, children_, request, std::string(url), timeoutSeconds, maxBytes);
  return request;
}

}  // namespace platform
