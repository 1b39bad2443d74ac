#include "platform/services/JsonLinesAnalytics.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

#include "engine/core/Log.h"
#include "platform/core/EventLine.h"
#include "platform/core/OutputFile.h"

namespace platform {

bool JsonLinesAnalytics::AppendLine(std::string& error) {
  line_ += '\n';
  // The whole line in one append at the end of the file.
  std::string refusal;
  // The inputs are judged once; after that each append only checks it opens a plain file, which
  // allocates nothing.
  const int fd = OpenOutput(path_, inputs_, OutputMode::Append, refusal);
  if (fd >= 0) inputs_.clear();
  int why = fd < 0 ? -1 : 0;
  for (size_t done = 0; why == 0 && done < line_.size();) {
    const ssize_t n = ::write(fd, line_.data() + done, line_.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) why = n < 0 ? errno : EIO;
    else done += static_cast<size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0 && why == 0) why = errno;
  const bool ok = why == 0;
  if (!ok) {
    error = path_ + ": cannot write analytics: " + (why < 0 ? refusal : std::strerror(why));
    eng::Log::Warning("Analytics: " + error);
  }
  return ok;
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string& error) {
  EventLine::Write(line_, clock_.UtcSeconds(), name);
  return AppendLine(error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, std::string_view value, std::string& error) {
  EventLine::Write(line_, clock_.UtcSeconds(), name, param, value);
  return AppendLine(error);
}

bool JsonLinesAnalytics::Event(std::string_view name, std::string_view param, int64_t value, std::string& error) {
  EventLine::Write(line_, clock_.UtcSeconds(), name, param, value);
  return AppendLine(error);
}

}  // namespace platform
