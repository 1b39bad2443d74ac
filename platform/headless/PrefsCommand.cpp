/*
 * Reads and edits a save file from the command line. RunPrefsCommand lets ParseRequest split the
 * arguments into a path and a sub-command with a checked word count, then dispatches on the first
 * word. dump and get load the rows through ReadSave without opening the file for writing; set and
 * reset hand a callback to Edit, which opens the store, applies the change and flushes it.
 * ErrorEcho ties the log to the exit code, since an error logged during the change is what makes
 * Edit report failure.
 */
#include "platform/headless/PrefsCommand.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Quote.h"
#include "engine/prefs/Prefs.h"
#include "platform/core/PlatformPaths.h"
#include "platform/core/PrefValueText.h"
#include "platform/core/SaveFileLock.h"
#include "platform/core/SqlitePrefsBackend.h"

namespace platform {

namespace {

using Rows = std::map<std::string, eng::PrefValue>;

// Compares with the same TypeName that dump prints, so a type copied from a dump is accepted by
// set. The match is exact, case included.
std::optional<eng::PrefValue::Type> ParseType(const std::string& word) {
  for (auto t : {eng::PrefValue::Type::Int, eng::PrefValue::Type::Float, eng::PrefValue::Type::String})
    if (word == eng::PrefValue::TypeName(t)) return t;
  return std::nullopt;
}

// Copies warnings and errors to `err` while it lives, counting the errors.
class ErrorEcho {
 public:
  // The sink captures `this` and `err`, so both must stay put until the destructor removes it.
  explicit ErrorEcho(std::ostream& err)
      : token_(eng::Log::AddSink([this, &err](eng::LogLevel level, std::string_view line) {
          if (level == eng::LogLevel::Info) return;
          if (level == eng::LogLevel::Error) ++errors_;
          err << eng::Log::LevelName(level) << ": " << line << "\n";
        })) {}
  ~ErrorEcho() { eng::Log::RemoveSink(token_); }
  // A copy would remove the same sink token a second time, and the sink would still count into the
  // first object.
  ErrorEcho(const ErrorEcho&) = delete;
  ErrorEcho& operator=(const ErrorEcho&) = delete;

  int errors() const { return errors_; }

 private:
  // Declared before `token_` because members are initialised in this order: the count must be
  // ready before the sink is registered and can be called.
  int errors_ = 0;  // error lines seen so far
  int token_;
};

// The words of a command line: the save file and the sub-command with its arguments.
struct Request {
  std::string path;
  std::vector<std::string> words;  // words[0] is the sub-command
};

// The reading commands only read: whatever the file holds is reported, never repaired, and a save
// file that does not exist shows an empty store rather than creating one.
bool ReadSave(const std::string& path, Rows& rows, std::ostream& err) {
  std::error_code ec;
  // Leaves `rows` empty and reports success, so on a missing file dump prints nothing and get says
  // the key is absent. The error_code overload keeps the check from throwing.
  if (!std::filesystem::exists(path, ec)) return true;
  std::string reason;
  std::optional<Rows> read = SqlitePrefsBackend::ReadOnly(path, reason);
  if (!read) {
    err << "prefs: cannot read save file " << eng::quote::Quoted(path) << ": " << eng::quote::Shortened(reason)
        << " (the game moves a bad file aside at its next start)\n";
    return false;
  }
  rows = std::move(*read);
  return true;
}

int Dump(const std::string& path, std::ostream& out, std::ostream& err) {
  Rows rows;
  if (!ReadSave(path, rows, err)) return kPrefsExitError;
  // Rows is a std::map, so this loop yields the keys already sorted.
  for (const auto& [key, v] : rows)
    out << eng::quote::Escape(key) << '\t' << eng::PrefValue::TypeName(v.type) << '\t'
        << eng::quote::Escape(FormatPrefValue(v)) << '\n';
  return kPrefsExitOk;
}

int Get(const std::string& path, const std::string& key, std::ostream& out, std::ostream& err) {
  Rows rows;
  if (!ReadSave(path, rows, err)) return kPrefsExitError;
  auto it = rows.find(key);
  if (it == rows.end()) {
    err << "prefs: no key " << eng::quote::Quoted(key) << " in " << eng::quote::Quoted(path) << "\n";
    return kPrefsExitError;
  }
  // Unescaped, unlike dump: a value holding newlines comes out as several lines.
  out << FormatPrefValue(it->second) << '\n';
  return kPrefsExitOk;
}

// Runs `change` on the save opened for writing, and waits until it is stored. A save another copy
// of the game is playing is refused: the two would overwrite each other's changes.
template <typename Change>
int Edit(const std::string& path, std::ostream& err, Change&& change) {
  // Comes before Open so that whatever is logged while opening, such as a file being moved aside,
  // reaches `err` as well.
  ErrorEcho echo(err);
  SqlitePrefsBackend::Status status = SqlitePrefsBackend::Status::Unusable;
  std::unique_ptr<SqlitePrefsBackend> backend = SqlitePrefsBackend::Open(path, &status);
  // Tested ahead of the null check so that a save in use gets its own message rather than the
  // general one.
  if (status == SqlitePrefsBackend::Status::InUse) {
    err << "prefs: " << SaveFileLock::InUseMessage(path) << "\n";
    return kPrefsExitError;
  }
  if (!backend) {
    err << "prefs: cannot use save file " << eng::quote::Quoted(path) << "\n";
    return kPrefsExitError;
  }
  if (status == SqlitePrefsBackend::Status::ReadOnly) {
    err << "prefs: save file " << eng::quote::Quoted(path) << " cannot be written; nothing was changed\n";
    return kPrefsExitError;
  }
  eng::Prefs prefs(std::move(backend));
  // Errors logged while opening are left out of the verdict: with one logged by then and none
  // during the change, the counts are 1 and 1 and the command succeeds.
  const int errorsBefore = echo.errors();  // a write that fails only logs; it must still fail the command
  change(prefs);
  // Waits for the write to be stored; without this the command could report success for a change
  // that never reached the file.
  if (!prefs.Flush()) {
    err << "prefs: save file " << eng::quote::Quoted(path) << " stayed locked; nothing was changed\n";
    return kPrefsExitError;
  }
  return echo.errors() > errorsBefore ? kPrefsExitError : kPrefsExitOk;
}

int Set(const std::string& path, const std::string& key, const std::string& typeWord, const std::string& text,
        std::ostream& err, const std::function<int(const std::string&)>& usage) {
  auto type = ParseType(typeWord);
  // A wrong type word is a usage error with the help text, while a value that does not parse gives
  // kPrefsExitError. Both are settled before Edit, so a bad command never opens the save.
  if (!type) return usage("unknown type " + eng::quote::Quoted(typeWord) + " (int, float or string)");
  std::string error;
  std::optional<eng::PrefValue> value = ParsePrefValue(*type, text, error);
  if (!value) {
    err << "prefs: set " << eng::quote::Shortened(key) << ": " << error << "\n";
    return kPrefsExitError;
  }
  return Edit(path, err, [&](eng::Prefs& prefs) {
    switch (value->type) {
      case eng::PrefValue::Type::Int: prefs.SetInt(key, value->i); break;
      case eng::PrefValue::Type::Float: prefs.SetFloat(key, value->f); break;
      case eng::PrefValue::Type::String: prefs.SetString(key, value->s); break;
    }
  });
}

int Reset(const std::string& path, std::ostream& err) {
  return Edit(path, err, [](eng::Prefs& prefs) { prefs.DeleteAll(); });
}

// `--prefs FILE` and `--prefs=FILE` anywhere, `--` ending the options; the rest are words.
std::optional<Request> ParseRequest(const std::vector<std::string>& args, const std::string& defaultPath,
                                    std::string& problem) {
  Request r{defaultPath, {}};
  bool options = true;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Only the first `--` is swallowed. `set k string -- --prefs` gives the four words set, k,
    // string and --prefs, the last being the value.
    if (options && a == "--") {
      options = false;
    } else if (options && a == "--prefs") {
      if (i + 1 >= args.size()) {
        problem = "--prefs needs a file";
        return std::nullopt;
      }
      // Takes the next argument whatever it looks like, and skips it in the loop. When the option
      // is repeated, the last file wins.
      r.path = args[++i];
    } else if (options && a.rfind("--prefs=", 0) == 0) {
      // 8 is the length of `--prefs=`. Nothing after the sign leaves the path empty, which is
      // refused after the loop.
      r.path = a.substr(8);
    } else {
      r.words.push_back(a);
    }
  }
  if (r.path.empty()) problem = "--prefs needs a file";
  else if (r.words.empty()) problem = "missing sub-command";
  if (!problem.empty()) return std::nullopt;
  const std::string& cmd = r.words[0];
  // The exact word count, sub-command included: `set KEY TYPE VALUE` is 4. Zero marks an unknown
  // name. `get a b` has 3 words where 2 are wanted, so words[2], `b`, is reported as unexpected.
  const size_t wanted = cmd == "dump" || cmd == "reset" ? 1 : cmd == "get" ? 2 : cmd == "set" ? 4 : 0;
  if (wanted == 0) problem = "unknown sub-command " + eng::quote::Quoted(cmd);
  else if (r.words.size() < wanted) problem = "missing arguments to " + cmd;
  else if (r.words.size() > wanted) problem = "unexpected " + eng::quote::Quoted(r.words[wanted]) + " after " + cmd;
  if (!problem.empty()) return std::nullopt;
  return r;
}

}  // namespace

std::string PrefsCommandUsage(const std::string& defaultPath) {
  return "usage: vantrel-dash prefs dump|get KEY|set KEY int|float|string VALUE|reset [--prefs FILE]\n"
         "  dump    every key, sorted: KEY<TAB>TYPE<TAB>VALUE (\\, tab, newline, CR as \\\\ \\t \\n \\r,\n"
         "          other control bytes as \\xHH)\n"
         "  get     the value of KEY\n"
         "  set     store VALUE under KEY as the given type (refused while the game plays this save)\n"
         "  reset   delete every key (refused while the game plays this save)\n"
         "  --prefs FILE  the save file (default " + defaultPath + ")\n";
}

int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  return RunPrefsCommand(args, DefaultPrefsPath(), out, err);
}

int RunPrefsCommand(const std::vector<std::string>& args, const std::string& defaultPath, std::ostream& out,
                    std::ostream& err) {
  // Also passed to Set, so a bad type word found there ends with the same text and exit code as a
  // bad command line.
  auto usage = [&](const std::string& problem) {
    err << "prefs: " << problem << "\n" << PrefsCommandUsage(defaultPath);
    return kPrefsExitUsage;
  };
  std::string problem;
  std::optional<Request> r = ParseRequest(args, defaultPath, problem);
  if (!r) return usage(problem);
  const std::vector<std::string>& w = r->words;
  // Indexing up to w[3] relies on ParseRequest having matched the word count to the sub-command.
  if (w[0] == "dump") return Dump(r->path, out, err);
  if (w[0] == "get") return Get(r->path, w[1], out, err);
  if (w[0] == "set") return Set(r->path, w[1], w[2], w[3], err, usage);
  // Only reset can be left, as ParseRequest turns away other names. A sub-command added there
  // needs its own branch above, or it would delete every key.
  return Reset(r->path, err);
}

}  // namespace platform
