// A run by a returning player's thumb on the smallest common phone (360x640): a lane change, a jump
// slammed down, a double tap that spends a Vantrel charge, and the first start's privacy gate with
// every control big enough to press.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  usePhoneBrowser, openPage, state, button, swipe, fingerTap, waitForButton, waitForState, waitForFrames, screenshot,
} from "./helpers.mjs";

const env = usePhoneBrowser();
const SMALL = { width: 360, height: 640 };
const saved = (page, key) => page.evaluate((k) => localStorage.getItem("vantrel-dash/" + k), key);

test("the privacy gate on a 360x640 phone: every control takes a thumb", async () => {
  const page = await openPage(env);
  await page.setViewportSize(SMALL);
  const s = await waitForButton(page, "AcceptButton", true, 30000);
  for (const name of ["PrivacyButton", "AcceptButton"]) {
    const b = button(s, name);
    assert.ok(b && b.w >= 44 && b.h >= 44, `${name} takes a thumb: ${JSON.stringify(b)}`);
  }
  assert.deepEqual(page.errors, []);
});

test("a run by touch on a 360x640 phone: lane, jump, slam and a double tap for the Vantrel run", async () => {
  await env.context.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"], ["vantrelpurchase", "i4"]])
      localStorage.setItem("vantrel-dash/" + k, v);
  });
  const page = await openPage(env, "?quick-start&seed=5");
  await page.setViewportSize(SMALL);
  await waitForState(page, (s) => s.runState === "Playing" && s.screen === "HUDController", null, 40000);

  await swipe(page, -140, 0);
  await waitForState(page, (s) => s.lane === 0, null, 5000);

  await swipe(page, 0, -160);
  await waitForState(page, (s) => s.height > 1, null, 5000);
  await swipe(page, 0, 160);
  // Slammed down from the air, she lands and runs on.
  const landed = await waitForState(page, (s) => s.height < 0.05 || s.runState !== "Playing", null, 5000);
  assert.equal(landed.runState, "Playing");

  for (let i = 0; i < 2; ++i) {
    await fingerTap(page, SMALL.width / 2, SMALL.height * 0.6);
    await page.waitForTimeout(80);
  }
  await page.waitForFunction(() => localStorage.getItem("vantrel-dash/vantrelpurchase") === "i3", null, { timeout: 5000 });
  await waitForFrames(page, 10);
  await screenshot(page, "vantrel-web-vantrel-run.png");
  assert.equal(await saved(page, "vantrelpurchase"), "i3", "the double tap spent one charge");
  assert.deepEqual(page.errors, []);
});
