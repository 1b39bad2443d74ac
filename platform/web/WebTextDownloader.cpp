/*
 * Runs text downloads through the browser's fetch() and brings their results to C++ by polling.
 * Get numbers each request and starts it in JavaScript, where its state lives in Module.vdGets
 * under that number and is filled by promise callbacks. WebTextRequest::done() polls that entry;
 * the poll that finds it finished copies the outcome into wasm memory and deletes the entry. From
 * then on the request object holds the only copy, so ok(), text() and error() mean something only
 * after done() has returned true.
 */
#include "platform/web/WebTextDownloader.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace platform::web {
namespace {

// Starts request `id`; its outcome waits in Module.vdGets[id] for vd_get_poll.
EM_JS(void, vd_get_start, (int id, const char* url, double timeoutMs, double maxBytes), {
  var gets = Module.vdGets || (Module.vdGets = {});
  var r = gets[id] = { done: false, ok: false, parts: [], size: 0, error: "" };
  var abort = typeof AbortController !== "undefined" ? new AbortController() : null;
  function end(error) {
    // The first outcome wins. abort() below makes the pending fetch or read reject, which comes
    // back here through catch; done is already set by then, so the real reason is kept.
    if (r.done) return;
    clearTimeout(r.timer);
    r.done = true;
    r.ok = !error;
    r.error = error || "";
    if (error && abort) abort["abort"]();
  }
  r.end = end;
  r.timer = setTimeout(function () { end("no answer within " + timeoutMs / 1000 + " s"); }, timeoutMs);
  fetch(UTF8ToString(url), { "cache": "no-cache", "signal": abort ? abort["signal"] : undefined })
    .then(function (res) {
      // fetch() resolves for a 404 or 500 too; throwing turns such an answer into a failure.
      if (!res["ok"]) throw new Error("HTTP " + res["status"]);
      var reader = res["body"]["getReader"]();
      function more() {
        return reader["read"]().then(function (c) {
          if (r.done) return;
          if (c["done"]) return end("");
          var part = c["value"];
          r.size += part.length;
          // Tested before the push: a body of exactly maxBytes passes, one byte more fails.
          if (r.size > maxBytes) return end("larger than " + maxBytes + " bytes");
          r.parts.push(part);
          return more();
        });
      }
      return more();
    })
    .catch(function (e) { end(String((e && e.message) || e || "failed")); });
});

// 0 while pending; 1 answered, 2 failed, with the text or the reason in *out (malloc'd) and its
// length in bytes in *len.
EM_JS(int, vd_get_poll, (int id, char** out, int* len), {
  var r = Module.vdGets && Module.vdGets[id];
  if (!r) return 2;
  if (!r.done) return 0;
  delete Module.vdGets[id];
  var buf;
  if (r.ok) {
    buf = _malloc(r.size + 1);  // never 0 bytes: an empty answer is still an answer
    var at = buf;
    r.parts.forEach(function (p) { HEAPU8.set(p, at); at += p.length; });
    HEAP32[len >> 2] = r.size;
  } else {
    var n = lengthBytesUTF8(r.error) + 1;
    buf = _malloc(n);
    stringToUTF8(r.error, buf, n);
    HEAP32[len >> 2] = n - 1;
  }
  HEAP32[out >> 2] = buf;
  return r.ok ? 1 : 2;
});

// Goes through end() so that the timer is cleared and the fetch aborted before the entry
// disappears.
EM_JS(void, vd_get_drop, (int id), {
  var r = Module.vdGets && Module.vdGets[id];
  if (r) { r.end("dropped"); delete Module.vdGets[id]; }
});

class WebTextRequest : public eng::TextRequest {
 public:
  explicit WebTextRequest(int id) : id_(id) {}
  ~WebTextRequest() override {
    if (!done_) vd_get_drop(id_);
  }
  bool done() const override {
    // Must not poll again: the entry is gone, and an unknown id answers 2, which would turn a
    // success into a failure.
    if (done_) return true;
    char* out = nullptr;
    int len = 0;
    const int status = vd_get_poll(id_, &out, &len);
    if (status == 0) return false;
    done_ = true;
    ok_ = status == 1;
    // The length bounds the copy, since the body's buffer has no terminating zero.
    if (out) (ok_ ? text_ : error_).assign(out, static_cast<size_t>(len));
    std::free(out);
    return true;
  }
  bool ok() const override { return ok_; }
  const std::string& text() const override { return text_; }
  const std::string& error() const override { return error_; }

 private:
  int id_;
  mutable bool done_ = false;
  mutable bool ok_ = false;
  mutable std::string text_;
  mutable std::string error_;
};

}  // namespace

std::shared_ptr<eng::TextRequest> WebTextDownloader::Get(std::string_view url, double timeoutSeconds, size_t maxBytes) {
  // Written as a negation so that NaN gets the default as well as zero and negative limits.
  if (!(timeoutSeconds > 0)) timeoutSeconds = 10;
  const int id = nextId_++;
  vd_get_start(id, std::string(url).c_str(), timeoutSeconds * 1000, static_cast<double>(maxBytes));
  return std::make_shared<WebTextRequest>(id);
}

}  // namespace platform::web
