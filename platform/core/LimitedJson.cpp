#include "platform/core/LimitedJson.h"

#include <algorithm>

#include "engine/core/Quote.h"

namespace platform {
namespace {

using Json = nlohmann::json;

int LineOfByte(std::string_view text, size_t byte) {
  // `byte` is 1-based and names the last character read; the line is where that character sits.
  size_t end = std::min(byte > 0 ? byte - 1 : 0, text.size());
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(end), '\n'));
}

// The parser's own words without its "[json.exception...] parse error at ...: " preamble.
std::string ParseReason(const std::string& what) {
  size_t at = what.find("parse error");
  if (at != std::string::npos) {
    size_t colon = what.find(": ", at);
    return colon == std::string::npos ? what : what.substr(colon + 2);
  }
  size_t bracket = what.find("] ");
  return bracket == std::string::npos ? what : what.substr(bracket + 2);
}

// The library's own tree builder, with a depth count and the place of the first error kept.
class Builder {
 public:
  using Dom = nlohmann::detail::json_sax_dom_parser<Json>;
  explicit Builder(Json& out) : dom_(out, /*allow_exceptions=*/false) {}

  bool null() { return dom_.null(); }
  bool boolean(bool v) { return dom_.boolean(v); }
  bool number_integer(Json::number_integer_t v) { return dom_.number_integer(v); }
  bool number_unsigned(Json::number_unsigned_t v) { return dom_.number_unsigned(v); }
  bool number_float(Json::number_float_t v, const Json::string_t& s) { return dom_.number_float(v, s); }
  bool string(Json::string_t& v) { return dom_.string(v); }
  bool binary(Json::binary_t& v) { return dom_.binary(v); }
  bool key(Json::string_t& v) { return dom_.key(v); }
  bool start_object(std::size_t n) { return Deeper() && dom_.start_object(n); }
  bool start_array(std::size_t n) { return Deeper() && dom_.start_array(n); }
  bool end_object() {
    --depth_;
    return dom_.end_object();
  }
  bool end_array() {
    --depth_;
    return dom_.end_array();
  }
  template <class Exception>
  bool parse_error(std::size_t position, const std::string&, const Exception& e) {
    position_ = position;
    reason_ = ParseReason(e.what());
    // The parser quotes what it last read, however long: cut it like any quoted input.
    const std::string lastRead = "; last read: '";
    const size_t at = reason_.find(lastRead);
    const size_t from = at == std::string::npos ? at : at + lastRead.size();
    const size_t end = at == std::string::npos ? at : reason_.rfind('\'');
    if (end != std::string::npos && end >= from)
      reason_ = reason_.substr(0, at) + "; last read: " + eng::quote::Quoted(reason_.substr(from, end - from)) +
                reason_.substr(end + 1);
    return false;
  }

  bool tooDeep() const { return tooDeep_; }
  size_t position() const { return position_; }
  const std::string& reason() const { return reason_; }

 private:
  bool Deeper() {
    if (++depth_ <= LimitedJson::kMaxJsonDepth) return true;
    tooDeep_ = true;
    return false;
  }
  Dom dom_;
  int depth_ = 0;
  bool tooDeep_ = false;
  size_t position_ = 0;
  std::string reason_;
};

}  // namespace

bool LimitedJson::Parse(std::string_view text, Json& out, JsonError& error) {
  Json doc;
  Builder builder(doc);
  bool ok = false;
  try {
    ok = Json::sax_parse(text.begin(), text.end(), &builder);
  } catch (const std::exception& e) {  // the library reports through parse_error; this is a backstop
    error = {0, ParseReason(e.what())};
    return false;
  }
  if (ok) {
    out = std::move(doc);
    return true;
  }
  if (builder.tooDeep())
    error = {0, "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels"};
  else
    error = {LineOfByte(text, builder.position()), builder.reason()};
  return false;
}

std::string LimitedJson::Shown(const Json& value) {
  return eng::quote::Shortened(value.dump(-1, ' ', false, Json::error_handler_t::replace));
}

}  // namespace platform
