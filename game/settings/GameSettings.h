#pragma once
#include <string>
#include <vector>

// Values the game leaves to its maker: addresses, ids, tuning a studio changes without a new build.
// Defaults are compiled in; a JSON settings file may override any of them. A number outside its
// range (see platform/core/SettingsFile.cpp) is refused with a warning and keeps its default.
struct GameSettings {
  // The policy the consent popups' "Privacy Policy" opens: an http(s) address, or the name of a
  // file the game ships (data/privacy.txt, beside the page on the web). Default the shipped text.
  std::string privacyPolicyUrl = "privacy.txt";
  bool showDebugLogs = false;  // the ad manager's "AdsManagerX >> " lines

  // ---- the application
  std::string appIdentifier = "com.vantreldash.game";  // store id; also the prefix-free store page id
  std::string productName = "Vantrel Dash";            // the reminder's title, the feedback mail subject

  // ---- ads
  std::string adAppId = "vd-test-app";                      // the ad network's application id
  std::string adBannerUnitId = "vd-test-banner";            // the ad manager's banner entry
  std::string adInterstitialUnitId = "vd-test-interstitial";  // the ad manager's interstitial entry
  std::string adRewardedUnitId = "vd-test-rewarded";        // the ad manager's rewarded-video entry
  std::string bannerId1 = "vd-test-banner-top-left";        // top-left slot
  std::string bannerId2 = "vd-test-banner-big";             // big bottom-left slot
  std::string bannerId3 = "vd-test-banner-shared";          // top-right and bottom-centre slots
  std::string testAdFill = "fill";     // the test ad network: "fill", "nofill" or "slow"
  double testAdLoadSeconds = 1.0;      // real seconds a test ad takes to load ("slow": 8x), default 1
  double testAdVideoSeconds = 5.0;     // real seconds of the test rewarded video, default 5

  // ---- links
  std::string privacyTextUrl = "https://vantreldash.example/privacy.txt";  // the consent popup's plain text
  int policyTextMaxChars = 4000;          // a downloaded policy longer than this is cut, default 4000
  std::string storePageUrl = "https://store.example/apps/details?id=";     // followed by an app id
  std::string moreGamesUrl = "https://store.example/apps/details?id=";     // followed by a game's id
  std::string shareLinkPageUrl = "https://vantreldash.example/play/";  // the page a shared run's link opens
  std::string supportEmail = "support@vantreldash.example";                // feedback mails
  double downloadTimeoutSeconds = 10;     // text downloads give up after this, default 10 s
  int downloadMaxBytes = 64 * 1024;       // a larger answer is refused, default 64 KiB
  std::string adsUtilityLogTag = "AdsUtility >> ";  // prefix of the ad utilities' log lines

  // ---- files the game is pointed at (only regular files, at most this size)
  int scriptMaxBytes = 4 * 1024 * 1024;    // --script, default 4 MiB
  int settingsMaxBytes = 1024 * 1024;      // --settings, default 1 MiB (the file itself is read with the default)
  int logLineMaxBytes = 4096;              // a longer log line is cut and marked, bytes, default 4 KiB

  // ---- the runner's movement
  float jumpSpeed = 40;          // upward speed of a jump (a roll in the air: downward), units/s, default 40
  float runnerGravity = 120;     // downward acceleration off the ground, units/s², default 120
  float flightCeiling = 30;      // the runner's highest point and the jetpack coin trail's height, units, default 30
  float startSpeed = 32;         // forward speed at the start of a run, units/s, default 32
  float jetpackSpeedFactor = 2;  // forward speed factor while the jetpack is on, default 2
  float laneChangeSpeed = 30;    // sideways speed of a lane change, units/s, default 30

  // ---- the end of a run
  int revivePriceCap = 12800;     // the coin revive's price stops doubling here, default 12800
  bool quitEndsProgram = true;    // the quit confirmation's "yes" ends the program; false where a
                                  // page cannot close itself (it thanks the player instead)
  bool autopilotCoinRevives = true;  // the autopilot revives with coins when it can pay, default on
  int autopilotMaxRevives = 2;       // at most this many autopilot revives a run, default 2
  double reviveClearDistance = 100;  // units ahead of the runner a revive or a save clears in her lane, default 100
  // The rate prompt: never before this many runs have ended ahead of the one whose end asks, never
  // within this many days of the last prompt ("not now"), and at most this many in any 365 days.
  int rateAfterRuns = 3;   // runs, default 3
  int rateAgainDays = 7;   // days, default 7
  int rateMaxPerYear = 3;  // prompts, default 3

  // ---- remote configuration
  // A local JSON object file shipped with the game, or an http(s) address serving one.
  std::string remoteConfigSource = "remote-config.json";

  // ---- analytics in the browser
  int analyticsKeptEvents = 200;   // the page keeps the newest this many events in localStorage, default 200
  std::string analyticsBeaconUrl;  // each event is also posted here; empty (the default): sent nowhere

  // ---- the daily reminder
  int reminderHours = 24;  // hours after the latest start, default 24
  std::string reminderMessage = "Your run is waiting! Come back and beat your best distance.";

  // ---- what coins buy
  // The store's price ladder, one for the three powers: coins for upgrade step 1 to 6.
  int powerPrice1 = 250, powerPrice2 = 500, powerPrice3 = 1000, powerPrice4 = 2000, powerPrice5 = 4000,
      powerPrice6 = 8000;
  // Coins for runner looks 1 to 4 (look 0 is free; 3 doubles coins, 4 the score).
  int lookPrice1 = 1000, lookPrice2 = 2500, lookPrice3 = 5000, lookPrice4 = 7500;
  int vantrelChargePrice = 300;  // coins for one Vantrel charge, default 300
  int freeCoins = 200;           // coins a watched free-coins video pays, default 200

  // ---- the daily word
  // One word a day, in this order, wrapping. Letters A-Z (lower case is raised), 1 to 8 of them;
  // any other word is skipped with a warning, and with no usable word these defaults are used.
  std::vector<std::string> dailyWords = {"RUN",   "DASH",  "JUMP",   "COINS",   "TRAIN",
                                         "SPEED", "MAGNET", "ROCKET", "JETPACK", "VANTREL"};

  // ---- the missions, by number 0-9: what the mission panel says and what a claim pays (coins).
  // A list shorter than ten leaves the rest without a text, or paying nothing.
  std::vector<std::string> missionDescriptions = {
      "Collect 500 coins in one run",   "Score 1000 in one run",          "Pick up 3 magnets",
      "Collect 1000 coins in one run",  "Score 3000 in one run",          "Buy 5 Vantrel charges",
      "Pick up 3 double coins",         "Pick up 5 jetpacks",             "Complete a daily word",
      "Score 30000 in one run",
  };
  std::vector<int> missionRewards = {1000, 200, 300, 2500, 500, 750, 300, 750, 1000, 5000};
};

// The settings the game runs with; the shells fill it before the first scene loads.
GameSettings& Settings();
