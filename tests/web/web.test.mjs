// The web build in headless Chromium, as a phone player meets it: portrait viewport, touch only.
// Each test starts on a phone of its own with an empty profile.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  usePhoneBrowser, PHONE, button, openPage, state, screenshot, swipe, tap, tapButton, waitForButton, waitForFirstFrame,
  waitForFrames, waitForState,
} from "./helpers.mjs";

const env = usePhoneBrowser();

// A first start up to the main menu, the privacy gate and the data-use popup over the menu
// answered by touch.
async function firstStart(page) {
  await waitForFirstFrame(page);
  await tapButton(page, "AcceptButton");
  await tapButton(page, "AfterOk");
  await waitForButton(page, "AfterOk", false);
  await waitForState(page, (s) => s.screen === "MainMenu", null, 40000);
  await tapButton(page, "ConsentAcceptButton");
  await waitForButton(page, "ConsentAcceptButton", false);
}

test("first start: the consent popup by touch, the loading bar, then the main menu", async () => {
  const page = await openPage(env, "?seed=3");
  await waitForFirstFrame(page);
  console.log(`time to first frame: ${Math.round(await page.evaluate(() => window.vantrelDash.firstFrameMs))} ms`);

  let s = await waitForButton(page, "AcceptButton");
  await screenshot(page, "vantrel-web-consent.png");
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

  await waitForState(page, (s) => s.screen === "MainMenu", null, 40000);
  s = await waitForButton(page, "ConsentAcceptButton");
  assert.ok(button(s, "ConsentDeclineButton"), "the data-use popup over the menu offers both answers");
  await screenshot(page, "vantrel-web-menu.png");
  const saved = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith("vantrel-dash/")));
  assert.ok(saved.length > 0, "save data reached localStorage");
  assert.deepEqual(page.errors, []);
});

test("a second start remembers both answers: no popup", async () => {
  const first = await openPage(env, "?seed=3");
  await firstStart(first);
  await first.close();

  const page = await openPage(env);
  // The popup would come with the first frames; by the main menu, and a while into it, it has not.
  await waitForFirstFrame(page);
  let s = await waitForState(page, (s) => s.screen === "MainMenu" || s.buttons.some((b) => b.name === "AcceptButton"),
                             null, 40000);
  assert.equal(button(s, "AcceptButton"), undefined, "no privacy gate at the second start");
  s = await waitForFrames(page, 30);
  assert.equal(button(s, "AcceptButton"), undefined);
  assert.equal(button(s, "ConsentAcceptButton"), undefined, "nor the data-use popup over the menu");
  assert.deepEqual(page.errors, []);
});

test("quick start: the run plays, a swipe changes the lane and a swipe up lifts the runner", async () => {
  const page = await openPage(env, "?quick-start&seed=5");
  let s = await waitForState(page, (s) => s.runState === "Playing");
  assert.equal(s.screen, "HUDController");
  assert.equal(s.lane, 1);
  // A fresh profile's data-use question waits for the menu: nothing covers the run.
  await waitForFrames(page, 30);
  assert.equal(button(await state(page), "ConsentAcceptButton"), undefined, "no consent popup over the run");

  await swipe(page, -140, 0);
  await waitForState(page, (s) => s.lane === 0, null, 5000);

  await swipe(page, 0, -160);
  s = await waitForState(page, (s) => s.height > 1, null, 5000);
  await screenshot(page, "vantrel-web-run.png");
  console.log(`mid-jump: height ${s.height.toFixed(2)}, score ${s.score}`);
  assert.deepEqual(page.errors, []);
});
