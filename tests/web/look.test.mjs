// How the game looks on a phone in the browser: a run in portrait, and a phone turned sideways,
// which gets a card asking to turn it back while the game waits under it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { usePhoneBrowser, shotDir, PHONE, waitForState, waitForButton } from "./helpers.mjs";

const env = usePhoneBrowser();

test("turned sideways, a run pauses under a turn-upright card; turned back, the card goes", async () => {
  const page = await env.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(env.server.url + "?seed=4&quick-start&autopilot");
  await waitForState(page, (s) => s.runState === "Playing" && s.screen === "HUDController", null, 40000);
  await page.waitForTimeout(3000);
  const run = join(shotDir, "vantrel-web-run.png");
  await page.screenshot({ path: run });
  console.log(`screenshot: ${run}`);
  assert.equal(await page.locator("#turn").isVisible(), false, "no card in portrait");

  await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display !== "none", null,
                             { timeout: 5000 });
  // The game waits: the run's pause panel is up under the card.
  const s = await waitForButton(page, "ResumeButton", true, 5000);
  const scoreThen = s.score;
  await page.waitForTimeout(1500);
  const later = await page.evaluate(() => window.vantrelDash.state());
  assert.equal(later.score, scoreThen, "nothing runs while the phone is sideways");
  const card = join(shotDir, "vantrel-web-landscape.png");
  await page.screenshot({ path: card });
  console.log(`screenshot: ${card}`);
  assert.match(await page.locator("#turn").innerText(), /Turn your phone upright/);

  await page.setViewportSize(PHONE);
  await page.waitForFunction(() => getComputedStyle(document.getElementById("turn")).display === "none", null,
                             { timeout: 5000 });
  assert.deepEqual(errors, []);
  await page.close();
});
