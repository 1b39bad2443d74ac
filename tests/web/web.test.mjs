// The web build in headless Chromium, as a phone player meets it: portrait viewport, touch only.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(process.env.VD_WEB_DIR ?? join(here, "../../build-web/web"));
const shotDir = process.env.VD_SHOT_DIR ?? tmpdir();
const PHONE = { width: 390, height: 844 };

let server, context, profile;

function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium)");
}

before(async () => {
  assert.ok(existsSync(join(webDir, "index.html")), `no web build in ${webDir} (run scripts/build-web.sh)`);
  server = await serve(webDir);
  profile = mkdtempSync(join(tmpdir(), "vd-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), args, headless: true,
    viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
});

after(async () => {
  await context?.close();
  await server?.close();
  if (profile) rmSync(profile, { recursive: true, force: true });
});

const state = (page) => page.evaluate(() => window.vantrelDash.state());
const button = (s, name) => s?.buttons.find((b) => b.name === name);

async function waitForButton(page, name, present = true, timeout = 15000) {
  await page.waitForFunction(([n, p]) => {
    const s = window.vantrelDash.state();
    return !!s && s.buttons.some((b) => b.name === n) === p;
  }, [name, present], { timeout, polling: 50 });
  return state(page);
}

async function tap(page, b) {
  await page.touchscreen.tap(b.x + b.w / 2, b.y + b.h / 2);
}

test("first start: the consent popup by touch, the loading bar, then the main menu", async () => {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(server.url + "?seed=3");
  await page.waitForFunction(() => window.vantrelDash.firstFrameMs !== null, null, { timeout: 30000 });
  const firstFrame = await page.evaluate(() => window.vantrelDash.firstFrameMs);
  console.log(`time to first frame: ${Math.round(firstFrame)} ms`);

  let s = await waitForButton(page, "AcceptButton");
  const shot = join(shotDir, "vantrel-web-consent.png");
  await page.screenshot({ path: shot });
  console.log(`screenshot: ${shot}`);
  assert.equal(s.runState, "None");
  const accept = button(s, "AcceptButton");
  assert.equal(accept.label, "Accept");
  assert.ok(accept.x >= 0 && accept.y >= 0 && accept.x + accept.w <= PHONE.width && accept.y + accept.h <= PHONE.height,
            `Accept lies on the screen: ${JSON.stringify(accept)}`);
  assert.equal(button(s, "OkButton"), undefined, "OK waits for Accept (not interactable)");

  await tap(page, accept);
  s = await waitForButton(page, "AfterOk");
  await tap(page, button(s, "AfterOk"));
  s = await waitForButton(page, "AfterOk", false);
  assert.equal(button(s, "AcceptButton"), undefined, "the popup closed");

  await page.waitForFunction(() => window.vantrelDash.state()?.screen === "MainMenu", null, { timeout: 40000, polling: 200 });
  await page.screenshot({ path: join(shotDir, "vantrel-web-menu.png") });
  const saved = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("vantrel-dash/")));
  assert.ok(saved.length > 0, "save data reached localStorage");
  assert.deepEqual(errors, []);
  await page.close();
});

test("a second start remembers the consent: no popup", async () => {
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForFunction(() => window.vantrelDash.firstFrameMs !== null, null, { timeout: 30000 });
  await page.waitForTimeout(500);
  const s = await state(page);
  assert.equal(button(s, "AcceptButton"), undefined);
  await page.close();
});

async function swipe(page, dx, dy) {
  // A finger stroke through the page's own touch handlers, as a player's thumb makes it.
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

test("quick start: the run plays, a swipe changes the lane and a swipe up lifts the runner", async () => {
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (process.env.VD_WEB_DEBUG) console.log("page:", m.text()); });
  await page.goto(server.url + "?quick-start&seed=5");
  await page.waitForFunction(() => window.vantrelDash.state()?.runState === "Playing", null, { timeout: 30000, polling: 50 });
  let s = await state(page);
  assert.equal(s.screen, "HUDController");
  assert.equal(s.lane, 1);
  // A fresh profile is asked for its data-use consent over the run; answer it like a player.
  s = await waitForButton(page, "ConsentAcceptButton");
  await tap(page, button(s, "ConsentAcceptButton"));
  await waitForButton(page, "ConsentAcceptButton", false);

  await swipe(page, -140, 0);
  await page.waitForFunction(() => window.vantrelDash.state().lane === 0, null, { timeout: 5000, polling: 16 });

  await swipe(page, 0, -160);
  await page.waitForFunction(() => window.vantrelDash.state().height > 1, null, { timeout: 5000, polling: 16 });
  s = await state(page);
  await page.screenshot({ path: join(shotDir, "vantrel-web-run.png") });
  console.log(`mid-jump: height ${s.height.toFixed(2)}, score ${s.score}`);
  assert.deepEqual(errors, []);
  await page.close();
});
