// Missions and the daily word as a phone player reaches them from the main menu, by touch.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, button, waitForButton, waitForState, waitForFrames, tapButton,
         screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();

const onScreen = (page, name) => waitForState(page, (s, n) => s.screen === n, name, 40000);
const saved = (page, key) => page.evaluate((k) => localStorage.getItem("vantrel-dash/" + k), key);

// An interstitial may cover the menu after a start or a screen's close: closed as a player would.
async function closeAnyAd(page) {
  const s = await waitForFrames(page, 20);
  if (button(s, "AdCloseButton")) await tapButton(page, "AdCloseButton");
}

test("a waiting mission is claimed once from the panel; the daily word opens and closes", async () => {
  // A player past the consent, with mission 1 achieved and mission 0 already claimed.
  await env.context.addInitScript(() => {
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Mission0", "sCompleted"], ["Mission1", "sUnlocked"]])
      localStorage.setItem("vantrel-dash/" + k, v);
  });
  const page = await openPage(env, "?seed=3");
  await onScreen(page, "MainMenu");
  await closeAnyAd(page);

  await tapButton(page, "MissionPanelClick");
  await onScreen(page, "MissionPannel");
  let s = await waitForButton(page, "MissionClick1");
  assert.equal(button(s, "MissionClick0"), undefined, "claimed: no control");
  assert.equal(button(s, "MissionClick2"), undefined, "locked: not pressable");
  const claim = button(s, "MissionClick1");
  assert.ok(claim.w >= 44 && claim.h >= 44, `a thumb-sized claim control: ${JSON.stringify(claim)}`);
  await screenshot(page, "vantrel-web-missions.png");

  await tapButton(page, "MissionClick1");
  await waitForButton(page, "MissionClick1", false);
  assert.equal(await saved(page, "Mission1"), "sCompleted");
  assert.equal(await saved(page, "coins"), "i200");

  await tapButton(page, "NextPage");
  s = await waitForButton(page, "PreviousPage");
  assert.equal(button(s, "NextPage"), undefined, "the last page");
  await tapButton(page, "HomeBtnCallBack");
  await closeAnyAd(page);
  await onScreen(page, "MainMenu");

  await tapButton(page, "DailyChallengeBtnCallBack");
  await onScreen(page, "DailyChallengePannel");
  await screenshot(page, "vantrel-web-daily.png");
  await tapButton(page, "CloseDailyChallengeBtn");
  await closeAnyAd(page);
  await onScreen(page, "MainMenu");
  assert.deepEqual(page.errors, []);
  await page.close();
});
