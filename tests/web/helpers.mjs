// What the browser tests share: the served web build, a phone-sized touch browser, and the
// player's hands (taps and finger strokes) and eyes (the game's state() and its buttons).
// Every test gets a browser with an empty profile of its own, so no test depends on what another
// one left behind; pages opened within one test share it, as starts of the game on one phone do.
import { before, after, beforeEach, afterEach } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";
import { findChromium, chromiumArgs } from "./chromium.mjs";

const here = dirname(fileURLToPath(import.meta.url));
export const webDir = resolve(process.env.VD_WEB_DIR ?? join(here, "../../build-web/web"));
export const shotDir = process.env.VD_SHOT_DIR ?? tmpdir();
export const PHONE = { width: 390, height: 844 };


// Registers the file's hooks: the server for all its tests, a fresh browser context for each test.
// The returned object holds the server and the current test's context once they are up.
export function usePhoneBrowser() {
  const env = { server: null, context: null, profile: null };
  before(async () => {
    assert.ok(existsSync(join(webDir, "index.html")), `no web build in ${webDir} (run scripts/build-web.sh)`);
    env.server = await serve(webDir);
  });
  after(async () => {
    await env.server?.close();
  });
  beforeEach(async () => {
    env.profile = mkdtempSync(join(tmpdir(), "vd-chromium-"));
    env.context = await chromium.launchPersistentContext(env.profile, {
      executablePath: findChromium(), args: chromiumArgs(), headless: true,
      viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
    });
  });
  afterEach(async () => {
    await env.context?.close();
    env.context = null;
    if (env.profile) rmSync(env.profile, { recursive: true, force: true });
    env.profile = null;
  });
  return env;
}

// `path` with the test ad network left empty, unless it names its own `ads=`: a test ad over the
// screen would take the taps of a test about something else.
export function withoutAds(path = "") {
  if (/[?&]ads=/.test(path)) return path;
  return path + (path.includes("?") ? "&" : "?") + "ads=nofill";
}

// A new page of the test's browser at `path` (joined to the server's address; without test ads
// unless it asks for them); the page's uncaught errors collect in `page.errors` and its console
// lines in `page.lines`.
export async function openPage(env, path = "") {
  const page = await env.context.newPage();
  page.errors = [];
  page.lines = [];
  page.on("pageerror", (e) => page.errors.push(String(e)));
  page.on("console", (m) => {
    page.lines.push(m.text());
    if (process.env.VD_WEB_DEBUG) console.log("page:", m.text());
  });
  await page.goto(env.server.url + withoutAds(path));
  return page;
}

export const state = (page) => page.evaluate(() => window.vantrelDash.state());
export const button = (s, name) => s?.buttons.find((b) => b.name === name);

// Waits until the game is drawing (its first frame is out).
export async function waitForFirstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.vantrelDash.firstFrameMs !== null, null, { timeout });
}

export async function waitForButton(page, name, present = true, timeout = 15000) {
  await page.waitForFunction(([n, p]) => {
    const s = window.vantrelDash.state();
    return !!s && s.buttons.some((b) => b.name === n) === p;
  }, [name, present], { timeout, polling: 50 });
  return state(page);
}

// Waits until `predicate(state, arg)` holds; it runs in the page, so it may use only its arguments.
export async function waitForState(page, predicate, arg, timeout = 30000) {
  await page.waitForFunction(([src, a]) => {
    const s = window.vantrelDash.state();
    return !!s && new Function("s", "a", `return (${src})(s, a);`)(s, a);
  }, [predicate.toString(), arg], { timeout, polling: 50 });
  return state(page);
}

// Waits until the game has drawn `frames` more frames: time for something to happen in the game's
// own terms, never a fixed delay.
export async function waitForFrames(page, frames, timeout = 15000) {
  const start = (await state(page)).frame;
  return waitForState(page, (s, a) => s.frame >= a, start + frames, timeout);
}

export async function tap(page, b) {
  await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
}

// Waits for the named button and taps it as a finger would.
export async function tapButton(page, name, timeout = 15000) {
  const s = await waitForButton(page, name, true, timeout);
  await tap(page, button(s, name));
  return s;
}

// A finger stroke through the page's own touch handlers, as a player's thumb makes it.
export async function swipe(page, dx, dy) {
  const cdp = await page.context().newCDPSession(page);
  const x = PHONE.width / 2, y = PHONE.height * 0.6;
  const point = (px, py) => [{ x: px, y: py, id: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(x, y) });
  for (let i = 1; i <= 4; ++i) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(x + (dx * i) / 4, y + (dy * i) / 4) });
    await page.waitForTimeout(16);
  }
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// A finger tap held as long as a thumb's (a press too short to be a thumb's is not counted as a tap).
export async function fingerTap(page, x, y, holdMs = 70) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await page.waitForTimeout(holdMs);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  await cdp.detach();
}

// Saves a screenshot of the page in the shot folder and says where.
export async function screenshot(page, name) {
  const path = join(shotDir, name);
  await page.screenshot({ path });
  console.log(`screenshot: ${path}`);
  return path;
}
