// The settings screen in the page: a system asking for reduced motion sets the game's first value
// of it, every change is saved, the screen is left by its back button or the keyboard's Escape,
// and the phone's motor pulses at a crash while vibration is on.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, button, openPage, screenshot, state, tapButton, waitForButton, waitForState } from "./helpers.mjs";

const env = usePhoneBrowser();
const saved = (page, key) => page.evaluate((k) => localStorage.getItem("vantrel-dash/" + k), key);
const label = async (page, name) => button(await waitForButton(page, name), name)?.label;

// A returning player, past the privacy questions; every vibration the page asks for is recorded.
async function returningPlayer() {
  await env.context.addInitScript(() => {
    window.vibrations = [];
    navigator.vibrate = (ms) => window.vibrations.push(ms) > 0;
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"]])
      localStorage.setItem("vantrel-dash/" + k, v);
  });
}

async function openSettings(page) {
  await waitForState(page, (s) => s.screen === "MainMenu" && s.buttons.some((b) => b.name === "MenuBtnCallBack"), null, 40000);
  if (!(await state(page)).buttons.some((b) => b.name === "SettingsBtnCallBack")) await tapButton(page, "MenuBtnCallBack");
  await page.waitForTimeout(400);  // the slide-out comes to rest
  await tapButton(page, "SettingsBtnCallBack");
  await waitForState(page, (s) => s.screen === "Settings", null, 10000);
}

test("reduced motion from the system, changes saved, and the screen left by its button or Escape", async () => {
  await returningPlayer();
  await env.context.addInitScript(() => {
    const real = window.matchMedia.bind(window);
    window.matchMedia = (q) => (q.includes("prefers-reduced-motion: reduce") ? { matches: true, media: q } : real(q));
  });
  const page = await openPage(env);
  await openSettings(page);
  assert.equal(await label(page, "ReducedMotion"), "On", "the system's choice is the first value");
  assert.equal(await saved(page, "reducedMotion"), "i1");
  assert.equal(await label(page, "Haptics"), "On", "a touch phone with a motor vibrates unless told not to");
  await screenshot(page, "vantrel-web-settings.png");

  await tapButton(page, "TextSizeNext");
  await page.waitForFunction(() => localStorage.getItem("vantrel-dash/textSize") === "i1", null, { timeout: 5000 });
  await tapButton(page, "ReducedMotion");
  await page.waitForFunction(() => localStorage.getItem("vantrel-dash/reducedMotion") === "i0", null, { timeout: 5000 });

  await tapButton(page, "SettingsBackBtnCallBack");
  await waitForState(page, (s) => s.screen === "MainMenu", null, 10000);
  await openSettings(page);
  await page.keyboard.press("Escape");
  const back = await waitForState(page, (s) => s.screen === "MainMenu", null, 10000);
  assert.ok(!back.buttons.some((b) => b.name === "ExitYesButton"), "Escape closed the settings without asking to quit");

  // The next visit keeps the player's own choice over the system's.
  await page.reload();
  await openSettings(page);
  assert.equal(await label(page, "ReducedMotion"), "Off");
  assert.deepEqual(page.errors, []);
});

test("a crash pulses the phone's motor while vibration is on", async () => {
  await returningPlayer();
  const page = await openPage(env, "?quick-start&seed=5");
  await waitForState(page, (s) => s.runState === "Playing", null, 40000);
  await waitForState(page, (s) => s.runState === "GameOver", null, 60000);  // nobody steers
  await page.waitForFunction(() => window.vibrations.includes(250), null, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
});

test("a finger drags a volume bar on a small phone, and the level is saved as it moves", async () => {
  await returningPlayer();
  const page = await openPage(env);
  await page.setViewportSize({ width: 360, height: 640 });
  await openSettings(page);
  const less = button(await waitForButton(page, "MusicLess"), "MusicLess");
  const volume = async () => {
    const v = await saved(page, "musicVolume");
    return v === null ? 1 : parseFloat(v.slice(1));
  };
  // From the row's name, left of its − control, to the row's left edge and then back a little.
  const y = less.y + less.h / 2;
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, x) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: type === "touchEnd" ? [] : [{ x, y, id: 1 }] });
  await touch("touchStart", less.x - 20);
  for (const x of [less.x - 60, less.x - 120, 10]) {
    await touch("touchMove", x);
    await page.waitForTimeout(50);
  }
  await page.waitForFunction(() => localStorage.getItem("vantrel-dash/musicVolume") === "f0", null, { timeout: 5000 });
  await touch("touchMove", less.x / 2);
  await page.waitForTimeout(100);
  await touch("touchEnd");
  await cdp.detach();
  await page.waitForTimeout(100);
  const v = await volume();
  assert.ok(v > 0.2 && v < 0.8, `halfway along the row is near the middle of the bar: ${v}`);
  assert.equal((await state(page)).screen, "Settings", "the drag pressed nothing");
  await screenshot(page, "vantrel-web-settings-volume-dragged.png");
  assert.deepEqual(page.errors, []);
});
