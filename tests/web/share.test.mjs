// A run shared as a link: recorded in one browser, watched in another that has a save of its own
// (left as it was), and played from the same link natively, all ending on the same state digest.
// A link that cannot be played is refused on a card.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { findChromium, chromiumArgs } from "./chromium.mjs";
import { usePhoneBrowser, openPage, state, tapButton, waitForState, swipe, screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();
const here = dirname(fileURLToPath(import.meta.url));
const cli = resolve(process.env.VD_CLI ?? join(here, "../../build/vantrel-dash"));
const SMALL_PHONE = { width: 360, height: 640 };

// Another phone: a browser profile of its own, closed with `done`.
async function otherPhone(fn) {
  const profile = mkdtempSync(join(tmpdir(), "vd-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), args: chromiumArgs(), headless: true,
    viewport: SMALL_PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
  try {
    return await fn(context);
  } finally {
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

async function open(context, path) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(String(e)));
  await page.goto(path);
  await page.waitForFunction(() => window.vantrelDash.state() !== null, null, { timeout: 30000 });
  return page;
}

const storage = (page) => page.evaluate(() => JSON.stringify(Object.entries(localStorage).sort()));

test("a run shared from the page plays back in another browser and natively to the same digest", async () => {
  // Played on this phone: a few lane changes and a jump until the run ends.
  const page = await openPage(env, "?seed=4&quick-start&ads=nofill");
  await waitForState(page, (s) => s.runState === "Playing");
  for (const [dx, dy] of [[-120, 0], [120, 0], [0, 120], [120, 0], [-120, 0]]) await swipe(page, dx, dy);
  await waitForState(page, (s) => s.runState === "GameOver", null, 90000);
  // The link and the digest at the same frame: nothing runs between two calls of one script.
  const shared = await page.evaluate(() => ({ link: window.vantrelDash.shareLink(), digest: window.vantrelDash.digest(),
                                              frame: window.vantrelDash.state().frame, summary: window.vantrelDash.state().summary }));
  assert.match(shared.link, /^http:\/\/[^#]+#replay=[A-Za-z0-9_-]+$/);
  assert.match(shared.digest, /^state=[0-9a-f]{16}$/);
  assert.ok(shared.link.length < 2000, `${shared.link.length} characters`);
  assert.deepEqual(page.errors, []);
  const fragment = shared.link.slice(shared.link.indexOf("#"));

  await otherPhone(async (context) => {
    // That phone's player has a save of their own: coins, a best, the privacy choice.
    const own = await open(context, env.server.url + "?seed=9&ads=nofill");
    await tapButton(own, "AcceptButton", 30000);
    await waitForState(own, (s) => s.screen !== "" && s.frame > 60);
    await own.close();
    const watcher = await open(context, env.server.url + "?ads=nofill" + fragment);
    const before = await storage(watcher);
    assert.ok(before.includes("vantrel"), before.slice(0, 200));

    let s = await state(watcher);
    assert.equal(s.watching, true);
    assert.ok(await watcher.isVisible("#watch"), "the watching bar shows");
    await screenshot(watcher, "share-watching-360x640.png");
    await watcher.tap('#watch [data-speed="4"]');
    await waitForState(watcher, (st) => st.speed === 4, null, 5000);
    s = await waitForState(watcher, (st, f) => st.frame >= f, shared.frame, 120000);
    assert.equal(s.frame, shared.frame, "the watched run stops where it was shared");
    const digest = await watcher.evaluate(() => window.vantrelDash.digest());
    assert.equal(digest, shared.digest);
    assert.equal(s.summary, shared.summary);
    // The player's touches do not steer the other player's run, and nothing of theirs was written.
    await swipe(watcher, -120, 0);
    assert.equal(await storage(watcher), before);
    assert.deepEqual(watcher.errors, []);
  });

  if (!existsSync(cli)) return;  // the native build is not here: the browsers' half is checked
  const dir = mkdtempSync(join(tmpdir(), "vd-share-"));
  try {
    const out = execFileSync(cli, ["--replay-link", shared.link, "--ads", "nofill", "--log", join(dir, "log.txt")],
                             { encoding: "utf8" });
    const last = out.trimEnd().split("\n").at(-1);
    assert.equal(last, `${shared.summary} ${shared.digest}`);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});

test("a link that cannot be played is refused on a card that offers the track and lets the game start", async () => {
  const page = await openPage(env, "?seed=3&quick-start&ads=nofill");
  await waitForState(page, (s) => s.runState === "Playing");
  const link = await page.evaluate(() => window.vantrelDash.shareLink());
  const fragment = link.slice(link.indexOf("#"));
  await page.close();
  for (const [bad, says, offersTrack] of [
    [fragment.slice(0, -6), /cut short or was changed/, false],
    ["#replay=hello", /cut short or was changed/, false],
  ]) {
    const other = await openPage(env, "?ads=nofill" + bad);
    await other.waitForFunction(() => window.vantrelDash.state() !== null, null, { timeout: 30000 });
    assert.ok(await other.isVisible("#refused"));
    assert.match(await other.textContent("#refused p"), says);
    assert.equal(await other.isVisible("#refused-play"), offersTrack);
    assert.equal((await state(other)).watching, false);
    await screenshot(other, "share-refused-360x640.png");
    await other.tap("#refused-close");
    assert.equal(await other.isVisible("#refused"), false);
    await tapButton(other, "AcceptButton", 30000);  // the game under the card starts as usual
    assert.deepEqual(other.errors, []);
    await other.close();
  }
});

// The results' Share control: the share sheet where the browser has one on a phone, else the
// clipboard; either way the link watches the same run, and the page says what it did.
test("Share on the results hands the run's link to the share sheet, or copies it", async () => {
  for (const sheet of [true, false]) {
    const page = await env.context.newPage();
    page.errors = [];
    page.on("pageerror", (e) => page.errors.push(String(e)));
    await page.addInitScript((withSheet) => {
      // A best far above this run's, so the results come straight after the revive offer.
      if (!localStorage.getItem("vantrel-dash/highScore")) localStorage.setItem("vantrel-dash/highScore", "i99999");
      window.__handed = [];
      Object.defineProperty(navigator, "share", {
        configurable: true,
        value: withSheet ? (data) => { window.__handed.push(["share", data.url]); return Promise.resolve(); } : undefined,
      });
      Object.defineProperty(navigator, "clipboard", {
        configurable: true,
        value: { writeText: (text) => { window.__handed.push(["clipboard", text]); return Promise.resolve(); } },
      });
    }, sheet);
    await page.goto(env.server.url + "?seed=4&quick-start&ads=nofill");
    await waitForState(page, (s) => s.runState === "GameOver", null, 90000);
    await tapButton(page, "ShareButton", 30000);
    await page.waitForFunction(() => window.__handed.length > 0, null, { timeout: 5000 });
    const [[how, link]] = await page.evaluate(() => window.__handed);
    assert.equal(how, sheet ? "share" : "clipboard");
    assert.match(link, /#replay=[A-Za-z0-9_-]+$/);
    assert.match(await page.textContent("#notice"), sheet ? /shared/ : /Link copied/);
    if (!sheet) {
      await page.setViewportSize({ width: 360, height: 640 });
      await screenshot(page, "share-results-360x640.png");
    }
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// Today's track from the menu: its control shows between the best and the tiles on a small phone
// and starts a run (that every player gets the same track is checked natively).
test("the menu's Daily run starts a run on today's track", async () => {
  const page = await openPage(env, "?seed=5");
  await page.setViewportSize(SMALL_PHONE);
  await tapButton(page, "AcceptButton", 30000);
  await tapButton(page, "AfterOk", 15000);
  await tapButton(page, "ConsentAcceptButton", 30000);  // the menu's own data-use question
  const menu = await waitForState(page, (st) => st.buttons.some((b) => b.name === "DailyRunButton"), null, 30000);
  assert.match(menu.buttons.find((b) => b.name === "DailyRunButton").label, /^Daily run/);
  await screenshot(page, "share-menu-daily-360x640.png");
  await tapButton(page, "DailyRunButton");
  await tapButton(page, "NoButton", 15000);
  await waitForState(page, (st) => st.runState === "Playing", null, 30000);
  assert.deepEqual(page.errors, []);
});
