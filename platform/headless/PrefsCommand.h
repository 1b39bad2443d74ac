#pragma once
#include <ostream>
#include <string>
#include <vector>

namespace platform {

// `vantrel-dash prefs ...`: read and edit a save file from the command line.
//   dump                            every key, sorted: KEY<TAB>TYPE<TAB>VALUE, one per line
//   get KEY                         the value alone
//   set KEY int|float|string VALUE  parsed strictly: the whole text, int32 range, finite float
//   reset                           delete every key
// `--prefs FILE` (or `--prefs=FILE`) may stand anywhere and names the save file; `--` ends
// option parsing, so a value may itself start with "--". Floats print as the shortest text that
// reads back to the same float. dump escapes \, tab, newline and CR in keys and values as \\,
// \t, \n, \r so each entry stays on one line; get prints the value raw. Warnings and errors logged
// while the file is open (a file moved aside as corrupt, say) are copied to `err`.
constexpr int kPrefsExitOk = 0;
constexpr int kPrefsExitError = 1;  // absent key, bad value, unusable file
constexpr int kPrefsExitUsage = 2;  // unknown sub-command, missing or extra words

// `args` are the words after "prefs". The save file defaults to DefaultPrefsPath().
int RunPrefsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// Same, with the save file defaulting to `defaultPath`.
int RunPrefsCommand(const std::vector<std::string>& args, const std::string& defaultPath, std::ostream& out,
                    std::ostream& err);

std::string PrefsCommandUsage(const std::string& defaultPath);

}  // namespace platform
