// A whole loop in the browser by touch: the consent popup, the loading bar, the main menu, a run
// that ends in a crash, the game-over screen's countdown and results, and play again into a
// second run.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import {
  usePhoneBrowser, shotDir, state, button, waitForButton, waitForState, tap, tapButton, withoutAds,
} from "./helpers.mjs";

const env = usePhoneBrowser();

// Taps the data-use popup away if it is up (it may come over the menu a little after it opens).
async function answerConsentIfShown(page) {
  const s = await state(page);
  const accept = button(s, "ConsentAcceptButton");
  if (accept) {
    await tap(page, accept);
    await waitForButton(page, "ConsentAcceptButton", false);
  }
}

test("from the consent popup to a second run through the game-over screen", async () => {
  const page = await env.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(env.server.url + withoutAds("?seed=7"));
  await tapButton(page, "AcceptButton", 30000);
  await tapButton(page, "AfterOk");
  await waitForState(page, (s) => s.screen === "MainMenu", null, 40000);
  // A fresh profile is asked for its data-use consent over the menu.
  await tapButton(page, "ConsentAcceptButton");
  await waitForButton(page, "ConsentAcceptButton", false);

  await tapButton(page, "PlayButtonClicked");
  await tapButton(page, "NoButton");  // no to the double-reward offer
  let s = await waitForState(page, (s) => s.runState === "Playing" && s.screen === "HUDController", null, 20000);
  await answerConsentIfShown(page);

  // Nobody steers: the first train or barricade ends the run.
  s = await waitForState(page, (s) => s.screen === "GameOver", null, 60000);
  s = await waitForButton(page, "SaveButton");
  const revive = button(s, "SaveButton");
  assert.match(revive.label, /Revive/);
  assert.ok(revive.h >= 44, `the revive control takes a thumb: ${JSON.stringify(revive)}`);
  await page.screenshot({ path: join(shotDir, "vantrel-web-gameover.png") });

  // A first run is a new best: the high-score screen (a rate prompt only after later runs), the results.
  s = await waitForState(page, (s) => s.buttons.some((b) => b.name === "RateNoButton" || b.name === "ReStartButton"),
                         null, 20000);
  if (button(s, "RateNoButton")) await tapButton(page, "RateNoButton");
  s = await waitForButton(page, "ReStartButton");
  await page.screenshot({ path: join(shotDir, "vantrel-web-results.png") });
  assert.equal(s.screen, "GameOver");

  await tapButton(page, "ReStartButton");
  await tapButton(page, "NoButton");
  s = await waitForState(page, (s) => s.screen === "HUDController" && s.runState === "Playing" && s.score < 20, null,
                         20000);
  assert.equal(button(s, "ReStartButton"), undefined, "the game-over screen is gone");
  // The second run moves on.
  s = await waitForState(page, (s) => s.score > 30, null, 20000);
  assert.deepEqual(errors, []);
  await page.close();
});
