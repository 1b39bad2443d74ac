#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace eng {

// Outside text shown in a message or a dump line: a bad file must not be able to fill a terminal
// or a log, nor move its cursor, nor forge a line of its own.
namespace quote {

constexpr size_t kMaxQuotedBytes = 200;  // bytes of input a message shows, default 200

// `s` with backslash, tab, newline and CR as \\ \t \n \r and every other control byte (and DEL)
// as \xHH; nothing else changes.
std::string Escape(std::string_view s);

// `s` escaped, cut after `maxBytes` input bytes (never inside a UTF-8 character) and marked with
// "..." when cut.
std::string Shortened(std::string_view s, size_t maxBytes = kMaxQuotedBytes);
// The same in single quotes.
std::string Quoted(std::string_view s, size_t maxBytes = kMaxQuotedBytes);

}  // namespace quote
}  // namespace eng
