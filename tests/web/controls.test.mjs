// Without a touch: every menu reached and left with the keyboard alone, and a gamepad (the page's
// navigator.getGamepads stubbed with one of the standard layout) from the first start's privacy
// question through a run to its game over and a second run.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, waitForState, waitForFrames, waitForFirstFrame, screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();

const focused = (s) => s?.buttons.find((b) => b.focused)?.name;

async function returningPlayer() {
  await env.context.addInitScript(() => {
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"]])
      if (localStorage.getItem("vantrel-dash/" + k) === null) localStorage.setItem("vantrel-dash/" + k, v);
  });
}

// Tab until the ring is on `name`, then Enter.
async function choose(page, name) {
  for (let i = 0; i < 40; ++i) {
    const s = await state(page);
    if (focused(s) === name) {
      await page.keyboard.press("Enter");
      return;
    }
    await page.keyboard.press("Tab");
    await waitForFrames(page, 2);
  }
  assert.fail(`the focus never reached ${name}: ${JSON.stringify((await state(page)).buttons.map((b) => b.name))}`);
}

const onScreen = (page, screen, timeout = 15000) => waitForState(page, (s, a) => s.screen === a, screen, timeout);

test("every menu is reached and left with the keyboard alone", async () => {
  await returningPlayer();
  const page = await openPage(env, "?seed=3");
  await onScreen(page, "MainMenu", 40000);
  await waitForFrames(page, 30);
  await page.keyboard.press("Tab");
  const ringed = await waitForState(page, (s) => s.buttons.some((b) => b.focused), null, 5000);
  assert.ok(focused(ringed), "a key shows the focus ring");
  await screenshot(page, "vantrel-web-focus-ring.png");

  for (const [control, screen] of [
    ["StoreCallBack", "STORE"],
    ["CharacterSelectCallBack", "CharacterSelection"],
    ["MissionPanelClick", "MissionPannel"],
    ["DailyChallengeBtnCallBack", "DailyChallengePannel"],
    ["Best", "BestRuns"],
  ]) {
    await choose(page, control);
    await onScreen(page, screen);
    await waitForFrames(page, 20);
    await page.keyboard.press("Escape");
    await onScreen(page, "MainMenu");
    await waitForFrames(page, 20);
  }
  // The settings, behind the menu's slide-out, each of its pages.
  await choose(page, "MenuBtnCallBack");
  await waitForFrames(page, 40);
  await choose(page, "SettingsBtnCallBack");
  await onScreen(page, "Settings");
  for (const p of ["Page1", "Page2", "Page0"]) {
    await choose(page, p);
    await waitForFrames(page, 5);
  }
  await page.keyboard.press("Escape");
  await onScreen(page, "MainMenu");
  await waitForFrames(page, 20);
  // The slide-out the settings were opened from goes in first.
  await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.screen === "MainMenu" && !s.buttons.some((b) => b.name === "SettingsBtnCallBack"), null, 5000);
  await waitForFrames(page, 20);
  // The exit question, and no to it.
  await page.keyboard.press("Escape");
  await onScreen(page, "ExitPopUp");
  await waitForFrames(page, 20);
  await page.keyboard.press("Escape");
  await onScreen(page, "MainMenu");
  await waitForFrames(page, 20);

  // A run: Enter on Play, Escape declines the offer; in the run Escape pauses and leaves the pause.
  await choose(page, "PlayButtonClicked");
  for (let i = 0; i < 10; ++i) {
    const s = await state(page);
    if (s.screen === "HUDController" && s.runState === "Playing") break;
    await page.keyboard.press("Escape");
    await waitForFrames(page, 30);
  }
  await waitForState(page, (s) => s.screen === "HUDController" && s.runState === "Playing", null, 15000);
  await page.keyboard.press("Escape");
  await waitForState(page, (s) => s.buttons.some((b) => b.name === "ResumeButton"), null, 5000);
  await page.keyboard.press("Escape");
  await waitForState(page, (s) => !s.buttons.some((b) => b.name === "ResumeButton"), null, 5000);
  // The game over; Escape from the results goes home.
  await onScreen(page, "GameOver", 120000);
  await waitForState(page, (s) => s.buttons.some((b) => b.name === "HomeButton"), null, 20000);
  for (let i = 0; i < 10 && (await state(page)).screen !== "MainMenu"; ++i) {
    await page.keyboard.press("Escape");
    await waitForFrames(page, 40);
  }
  await onScreen(page, "MainMenu", 20000);
  assert.deepEqual(page.errors, []);
});

test("a gamepad alone: the privacy question, a run to its game over and a second run", async () => {
  await env.context.addInitScript(() => {
    const buttons = Array.from({ length: 17 }, () => ({ pressed: false, touched: false, value: 0 }));
    window.testPad = { id: "Test pad (STANDARD GAMEPAD)", index: 0, connected: true, mapping: "standard", timestamp: 0,
      axes: [0, 0, 0, 0], buttons };
    Object.defineProperty(navigator, "getGamepads", { configurable: true, value: () => [window.testPad] });
  });
  const page = await openPage(env, "?seed=3");
  await waitForFirstFrame(page);  // state() answers once the game is up
  const pad = async (index, frames = 3) => {
    await page.evaluate((i) => { const b = window.testPad.buttons[i]; b.pressed = true; b.value = 1; }, index);
    await waitForFrames(page, frames);
    await page.evaluate((i) => { const b = window.testPad.buttons[i]; b.pressed = false; b.value = 0; }, index);
    await waitForFrames(page, 20);
  };
  const A = 0, B = 1, LEFT = 14;
  const playing = (s) => s.screen === "HUDController" && s.runState === "Playing";

  for (let i = 0; i < 60 && (await state(page)).screen !== "MainMenu"; ++i) {
    if ((await state(page)).buttons.length) await pad(A);
    else await waitForFrames(page, 30);
  }
  await onScreen(page, "MainMenu", 40000);
  await waitForFrames(page, 30);
  // The data-use question has the focus first, then Play; B says no to the offer that comes with it.
  for (let i = 0; i < 20 && !playing(await state(page)); ++i) {
    const s = await state(page);
    await pad(s.buttons.some((b) => b.name === "NoButton") ? B : A);
    await waitForFrames(page, 30);
  }
  const run = await waitForState(page, playing, null, 15000);
  await pad(LEFT);
  await waitForState(page, (s, lane) => s.lane === lane - 1, run.lane, 5000);

  await onScreen(page, "GameOver", 120000);
  let again = false;
  for (let i = 0; i < 40 && !again; ++i) {
    const s = await state(page);
    if (s.buttons.some((b) => b.name === "RateNoButton" || b.name === "NoButton")) await pad(B);
    else if (s.buttons.some((b) => b.name === "ReStartButton") && focused(s) !== "ReStartButton") await pad(i < 10 ? 12 : 13);  // the D-pad, up or down
    else if (focused(s) === "ReStartButton") await pad(A);
    else await waitForFrames(page, 30);
    await waitForFrames(page, 30);
    const now = await state(page);
    again = playing(now) && now.score < 100;
  }
  assert.ok(again, `a second run: ${JSON.stringify(await state(page))}`);
  assert.deepEqual(page.errors, []);
});
