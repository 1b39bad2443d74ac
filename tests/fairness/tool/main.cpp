// vd-fairness: proves that the track leaves a way through, printing a line per kind of case and
// one per case without a way.
//   vd-fairness [blocks | block NAME] [pairs] [flights N] [--all]   (no argument: all three, 2500 flight ends)
//   vd-fairness session SEED SECONDS [TRACE_FROM]   (an autopilot session without revives, a line
//                                                    per crash; a line per frame from TRACE_FROM s)
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fairness/lib/FlightEnd.h"
#include "fairness/lib/PilotSession.h"
#include "fairness/lib/Proofs.h"

using namespace fairness;

namespace {

struct Tally {
  long cases = 0;
  long missing = 0;
  bool all = false;  // print every case, not only those without a way
  void operator()(const Case& c) {
    cases += 1;
    if (!c.way.found) missing += 1;
    if (!c.way.found || all)
      std::printf("  %s: %s, %ld states\n", c.what.c_str(), Explain(c.way).c_str(), c.way.statesTried);
  }
};

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int main(int argc, char** argv) {
  bool blocks = false, pairs = false, all = false;
  const char* only = nullptr;  // one block by name
  int flights = 0;
  if ((argc == 4 || argc == 5) && !std::strcmp(argv[1], "session")) {
    // One autopilot session without revives: a line per crash, then a summary line.
    const uint64_t seed = std::strtoull(argv[2], nullptr, 10);
    const SessionResult r = RunPilotSession(seed, std::atof(argv[3]), argc == 5 ? std::atof(argv[4]) : -1);
    for (const CrashRow& c : r.crashes)
      std::printf("crash seed=%llu time=%.1f z=%.1f speed=%g block=%s cause=%s\n",
                  static_cast<unsigned long long>(c.seed), c.seconds, c.z, c.speed, c.block.c_str(), c.cause.c_str());
    std::printf("session seed=%llu crashes=%zu runs=%d distance=%.0f\n", static_cast<unsigned long long>(seed),
                r.crashes.size(), r.runs, r.distance);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "blocks")) blocks = true;
    else if (!std::strcmp(argv[i], "pairs")) pairs = true;
    else if (!std::strcmp(argv[i], "flights") && i + 1 < argc) flights = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--all")) all = true;
    else if (!std::strcmp(argv[i], "block") && i + 1 < argc) blocks = true, only = argv[++i];
    else {
      std::fprintf(stderr, "usage: vd-fairness [blocks | block NAME] [pairs] [flights N] [--all]\n");
      return 2;
    }
  }
  if (!blocks && !pairs && flights == 0) blocks = pairs = true, flights = 2500;
  const Motion m = ReadGameMotion();
  int failed = 0;
  if (blocks) {
    auto t = std::chrono::steady_clock::now();
    Tally tally{0, 0, all};
    for (const track::BlockLayout* b : AllBlocks())
      if (!only || !std::strcmp(only, b->name)) ProveBlock(m, *b, std::ref(tally));
    std::printf("blocks: %ld cases, %ld without a way (%.1f s)\n", tally.cases, tally.missing, Seconds(t));
    failed += tally.missing > 0;
  }
  if (pairs) {
    auto t = std::chrono::steady_clock::now();
    Tally tally{0, 0, all};
    uint64_t seed = 1;
    for (const track::BlockLayout* a : AllBlocks())
      for (const track::BlockLayout& b : track::BlockLibrary()) ProvePair(m, *a, b, 1, seed++, std::ref(tally));
    std::printf("pairs: %ld cases, %ld without a way (%.1f s)\n", tally.cases, tally.missing, Seconds(t));
    failed += tally.missing > 0;
  }
  if (flights > 0) {
    for (int rule = 0; rule < 2; ++rule) {
      auto t = std::chrono::steady_clock::now();
      Tally tally{0, 0, all};
      ProveFlightEnds(m, flights, 7, rule ? FlightEndRule(GameFlightEnd(m)) : FlightEndRule{}, std::ref(tally));
      std::printf("flight ends (%s): %ld cases, %ld without a way (%.1f s)\n",
                  rule ? "as the game ends them" : "at the time due", tally.cases, tally.missing, Seconds(t));
      if (rule) failed += tally.missing > 0;
    }
  }
  return failed ? 1 : 0;
}
