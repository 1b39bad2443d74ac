#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace eng {

// A text download in flight; the caller polls it from the frame loop (e.g. once per frame in a
// timed sequence) and reads the outcome once done.
class TextRequest {
 public:
  virtual ~TextRequest() = default;
  virtual bool done() const = 0;
  // Valid once done.
  virtual bool ok() const = 0;
  virtual const std::string& text() const = 0;
  virtual const std::string& error() const = 0;
};

// Downloads text from an http(s) address, with a time limit and a size cap.
class TextDownloader {
 public:
  virtual ~TextDownloader() = default;
  virtual std::shared_ptr<TextRequest> Get(std::string_view url, double timeoutSeconds, size_t maxBytes) = 0;
};

}  // namespace eng
