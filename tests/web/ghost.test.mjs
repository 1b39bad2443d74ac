// A ghost to race from a watched link: "Play this track" starts the page afresh on the link's seed,
// and its first run races the run that was watched, with the lead shown on the HUD.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, tapButton, waitForState, waitForFrames, swipe, screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();
const SMALL_PHONE = { width: 360, height: 640 };

// Taps `name` once it shows, closing first any test ad over it (the page "Play this track" opens
// has the test ads filled).
async function tapPastAds(page, name) {
  for (;;) {
    const s = await waitForState(page, (st, n) => st.buttons.some((b) => b.name === n || b.name === "AdCloseButton"),
                                 name, 30000);
    if (!s.buttons.some((b) => b.name === "AdCloseButton")) return tapButton(page, name);
    await tapButton(page, "AdCloseButton");
    await waitForFrames(page, 10);
  }
}

test("Play this track after watching a link races the watched run as a ghost", async () => {
  const player = await openPage(env, "?seed=4&quick-start&autopilot&ads=nofill");
  await waitForState(player, (s) => s.runState === "Playing" && s.frame > 900, null, 60000);
  const link = await player.evaluate(() => window.vantrelDash.shareLink());
  await player.close();

  const page = await openPage(env, "?ads=nofill" + link.slice(link.indexOf("#")));
  await page.setViewportSize(SMALL_PHONE);
  await page.tap('#watch [data-speed="4"]');
  const watched = await waitForState(page, (s) => s.watching && s.runState === "Playing" && s.frame > 600, null, 60000);
  assert.equal(watched.ghost, null, "watching a run races nothing");
  await Promise.all([page.waitForURL(/\?seed=4$/), page.tap("#watch-play")]);
  await page.waitForFunction(() => window.vantrelDash.state() !== null, null, { timeout: 30000 });
  assert.equal((await state(page)).watching, false);

  // A first start on this phone: its questions, then PLAY.
  await tapButton(page, "AcceptButton", 30000);
  await tapButton(page, "AfterOk", 15000);
  await tapPastAds(page, "ConsentAcceptButton");
  await tapPastAds(page, "PlayButtonClicked");
  await tapPastAds(page, "NoButton");
  const racing = await waitForState(page, (s) => s.runState === "Playing" && s.ghost !== null, null, 30000);
  assert.ok(Number.isInteger(racing.ghost));
  // A lane of her own, so the ghost shows beside her.
  await waitForState(page, (s) => s.score > 40, null, 30000);
  await swipe(page, -120, 0);
  await waitForFrames(page, 40);
  await screenshot(page, "ghost-race-360x640.png");
  assert.equal(await page.evaluate(() => sessionStorage.getItem("vantrelGhost")), null, "the ghost is handed over once");
  assert.deepEqual(page.errors, []);
});
