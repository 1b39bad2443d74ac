// The best runs: a run that ends is kept with its replay in the page's save; the menu's best score
// opens the list, a row's Share hands out its link, its Watch plays that run in the page (the save
// untouched) and Leave comes back to the player's game.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, tapButton, waitForState, waitForButton, screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();

const storage = (page) =>
  page.evaluate(() => JSON.stringify(Object.entries(localStorage).filter(([k]) => k.startsWith("vantrel-dash/")).sort()));

test("a kept run is watched from the best runs and left back to the game, the save untouched", async () => {
  await env.context.addInitScript(() => {
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"]])
      if (localStorage.getItem("vantrel-dash/" + k) === null) localStorage.setItem("vantrel-dash/" + k, v);
    window.__handed = [];
    Object.defineProperty(navigator, "share", { configurable: true, value: undefined });
    Object.defineProperty(navigator, "clipboard", {
      configurable: true,
      value: { writeText: (text) => { window.__handed.push(text); return Promise.resolve(); } },
    });
  });
  const page = await openPage(env, "?seed=4&quick-start");
  await page.setViewportSize({ width: 360, height: 640 });
  await waitForState(page, (s) => s.runState === "Playing", null, 40000);
  const over = await waitForState(page, (s) => s.runState === "GameOver" && s.screen === "GameOver", null, 90000);
  await waitForButton(page, "HomeButton", true, 20000);
  // Saved as a string value ("s" and the text).
  const kept = (await page.evaluate(() => localStorage.getItem("vantrel-dash/~BestRunReplay1")))?.slice(1);
  assert.ok(kept && kept.length > 10, "the run's replay is kept in the save");
  assert.ok(kept.length < 4000, `${kept.length} characters`);

  await tapButton(page, "HomeButton");
  await waitForState(page, (s) => s.screen === "MainMenu", null, 30000);
  await tapButton(page, "Best", 20000);
  await waitForState(page, (s) => s.screen === "BestRuns");
  await waitForButton(page, "WatchBestRun0");
  await screenshot(page, "best-runs-360x640.png");
  const before = await storage(page);
  // Share hands out the kept run's own link.
  await tapButton(page, "ShareBestRun0");
  await page.waitForFunction(() => window.__handed.length > 0, null, { timeout: 5000 });
  const [link] = await page.evaluate(() => window.__handed);
  assert.ok(link.endsWith("#replay=" + kept), link.slice(0, 120));

  await tapButton(page, "WatchBestRun0");
  await page.waitForFunction(() => window.location.hash.startsWith("#replay="), null, { timeout: 10000 });
  await page.waitForFunction(() => window.vantrelDash.state() !== null, null, { timeout: 30000 });
  let s = await waitForState(page, (st) => st.watching === true, null, 30000);
  assert.ok(await page.isVisible("#watch"), "the watching bar shows");
  // Watched from the run's start: the frames before it are stepped unseen at once.
  s = await waitForState(page, (st) => st.runState === "Playing" || st.runState === "GameOver", null, 30000);
  await screenshot(page, "best-runs-watching-360x640.png");
  s = await waitForState(page, (st) => st.runState === "GameOver", null, 90000);
  assert.equal(s.score, over.score, "the watched run ends on the kept score");
  assert.equal(await storage(page), before, "watching leaves the save alone");

  await page.tap("#watch-leave");
  await page.waitForFunction(() => !window.location.hash, null, { timeout: 10000 });
  await page.waitForFunction(() => window.vantrelDash.state() !== null, null, { timeout: 30000 });
  s = await waitForState(page, (st) => st.watching === false && st.frame > 30, null, 40000);
  assert.ok(!(await page.isVisible("#watch")), "the player's own game, without the watching bar");
  assert.deepEqual(page.errors, []);
});
