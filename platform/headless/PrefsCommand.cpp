/*
 * Carries out one save file command in stages: split the words from the options, check their
 * number, parse any value, open the file, act, flush. Everything that can be refused from the
 * words alone is refused before the file is touched. dump and get work on a map read through
 * SqlitePrefsBackend::ReadOnly, while set and reset write through eng::Prefs on an opened backend.
 * Since failed writes show up only as log lines, ErrorEcho counts errors and the count decides the
 * final exit code.
 */
#include "platform/headless/PrefsCommand.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <limits>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/prefs/Prefs.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/PrefValueText.h"
#include "platform/core/SqlitePrefsBackend.h"

namespace platform {

namespace {

// Compares with TypeName, which dump also prints, so a type copied from a dump is accepted by set.
// The match is exact, with no trimming or change of case.
std::optional<eng::PrefValue::Type> ParseType(const std::string& word) {
  for (auto t : {eng::PrefValue::Type::Int, eng::PrefValue::Type::Float, eng::PrefValue::Type::String})
    if (word == eng::PrefValue::TypeName(t)) return t;
  return std::nullopt;
}

// Copies warnings and errors to `err` while it lives, counting the errors.
class ErrorEcho {
 public:
  // The sink keeps a reference to `err` and a pointer to this object, so the stream must outlive
  // the object and the object must stay where it is; copying is deleted for that reason.
  explicit ErrorEcho(std::ostream& err)
      : token_(eng::Log::AddSink([this, &err](eng::LogLevel level, std::string_view line) {
          if (level == eng::LogLevel::Info) return;
          if (level == eng::LogLevel::Error) ++errors_;
          err << eng::Log::LevelName(level) << ": " << line << "\n";
        })) {}
  ~ErrorEcho() { eng::Log::RemoveSink(token_); }
  ErrorEcho(const ErrorEcho&) = delete;
  ErrorEcho& operator=(const ErrorEcho&) = delete;

  int errors() const { return errors_; }

 private:
  // Declared before token_ so that it is already 0 when the constructor registers the sink; in the
  // other order it would be initialised after lines could arrive.
  int errors_ = 0;  // error lines seen so far
  int token_;
};

}  // namespace

std::string PrefsCommandUsage(const std::string& defaultPath) {
  return "usage: vantrel-dash prefs dump|get KEY|set KEY int|float|string VALUE|reset [--prefs FILE]\n"
         "  dump    every key, sorted: KEY<TAB>TYPE<TAB>VALUE (\\, tab, newline, CR as \\\\ \\t \\n \\r,\n"
         "          other control bytes as \\xHH)\n"
         "  get     the value of KEY\n"
         "  set     store VALUE under KEY as the given type\n"
         "  reset   delete every key\n"
         "  --prefs FILE  the save file (default " + defaultPath + ")\n";
}

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunPrefsCommand(args, DefaultPrefsPath(), out, err);
}

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& defaultPath, std::ostream& out,
                    std::ostream& err) {
  // Returns the exit code as well as printing, so a refusal is a single return statement.
  auto usage = [&](const std::string& problem) {
    err << "prefs: " << problem << "\n" << PrefsCommandUsage(defaultPath);
    return kPrefsExitUsage;
  };

  std::string path = defaultPath;
  std::vector<std::string> words;
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (options && a == "--") {
      // From here on every word is literal: "set k string -- --prefs" stores the text "--prefs"
      // under k.
      options = false;
    } else if (options && a == "--prefs") {
      if (i + 1 >= args.size()) return usage("--prefs needs a file");
      path = args[++i];
    } else if (options && a.rfind("--prefs=", 0) == 0) {
      path = a.substr(8);
    } else {
      words.push_back(a);
    }
  }
  if (path.empty()) return usage("--prefs needs a file");
  if (words.empty()) return usage("missing sub-command");

  const std::string& cmd = words[0];
  // The count includes the command word itself: "set KEY TYPE VALUE" makes 4. 0 marks a command
  // that is not known.
  size_t wanted = cmd == "dump" || cmd == "reset" ? 1 : cmd == "get" ? 2 : cmd == "set" ? 4 : 0;
  if (wanted == 0) return usage("unknown sub-command " + eng::quote::Quoted(cmd));
  if (words.size() < wanted) return usage("missing arguments to " + cmd);
  // words[wanted] is the first word too many: for "get a b" wanted is 2 and the message names "b".
  if (words.size() > wanted) return usage("unexpected " + eng::quote::Quoted(words[wanted]) + " after " + cmd);

  std::optional<eng::PrefValue> value;
  if (cmd == "set") {
    auto type = ParseType(words[2]);
    if (!type) return usage("unknown type " + eng::quote::Quoted(words[2]) + " (int, float or string)");
    std::string error;
    // Parsed before the save file is opened, so a bad value cannot create or alter it.
    value = ParsePrefValue(*type, words[3], error);
    if (!value) {
      err << "prefs: set " << eng::quote::Shortened(words[1]) << ": " << error << "\n";
      return kPrefsExitError;
    }
  }

  // Stands ahead of the opening so that messages logged there are copied too, and ahead of `prefs`
  // so that it is destroyed after it and still hears its last lines.
  ErrorEcho echo(err);
  // The reading commands only read: whatever the file holds is reported, never repaired. A save
  // file that does not exist shows an empty store rather than creating one.
  std::error_code ec;
  const bool readOnly = cmd == "dump" || cmd == "get";
  std::unique_ptr<eng::PrefsBackend> backend;
  std::map<std::string, eng::PrefValue> rows;
  if (readOnly) {
    // This overload reports trouble in `ec` instead of throwing; a false result leaves `rows`
    // empty, so dump prints nothing and get finds no key.
    if (std::filesystem::exists(path, ec)) {
      std::string reason;
      std::optional<std::map<std::string, eng::PrefValue>> read = SqlitePrefsBackend::ReadOnly(path, reason);
      if (!read) {
        err << "prefs: cannot read save file " << eng::quote::Quoted(path) << ": " << eng::quote::Shortened(reason)
            << " (the game moves a bad file aside at its next start)\n";
        return kPrefsExitError;
      }
      rows = std::move(*read);
    }
  } else {
    backend = SqlitePrefsBackend::Open(path);
    if (!backend) {
      err << "prefs: cannot use save file '" << path << "'\n";
      return kPrefsExitError;
    }
  }
  // For dump and get the backend is still null here; their answers come from `rows`, not from this
  // object.
  eng::Prefs prefs(std::move(backend));
  // Taken after the opening, so an error logged there is shown but does not fail the command. If
  // opening logged one, this is 1, and a failing write raises the count to 2, which the last line
  // turns into kPrefsExitError.
  int errorsBefore = echo.errors();  // a write that fails only logs; it must still fail the command

  if (cmd == "dump") {
    // std::map iterates in key order, which gives the sorted output.
    for (const auto& [key, v] : rows)
      out << eng::quote::Escape(key) << '\t' << eng::PrefValue::TypeName(v.type) << '\t' << eng::quote::Escape(FormatPrefValue(v)) << '\n';
  } else if (cmd == "get") {
    auto it = rows.find(words[1]);
    if (it == rows.end()) {
      err << "prefs: no key " << eng::quote::Quoted(words[1]) << " in " << eng::quote::Quoted(path) << "\n";
      return kPrefsExitError;
    }
    out << FormatPrefValue(it->second) << '\n';
  } else if (cmd == "set") {
    switch (value->type) {
      case eng::PrefValue::Type::Int: prefs.SetInt(words[1], value->i); break;
      case eng::PrefValue::Type::Float: prefs.SetFloat(words[1], value->f); break;
      case eng::PrefValue::Type::String: prefs.SetString(words[1], value->s); break;
    }
  } else {
    // Only reset can arrive here, as unknown commands were refused with wanted at 0.
    prefs.DeleteAll();
  }
  if (!prefs.Flush()) {
    err << "prefs: save file " << eng::quote::Quoted(path) << " stayed locked; nothing was changed\n";
    return kPrefsExitError;
  }
  return echo.errors() > errorsBefore ? kPrefsExitError : kPrefsExitOk;
}

}  // namespace platform
