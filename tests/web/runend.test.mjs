// A run in progress counts when its page goes away: the next visit finds its best, and its end
// event among the analytics the player agreed to.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, waitForState } from "./helpers.mjs";

const env = usePhoneBrowser();

test("leaving the page mid-run keeps the run's best and its end event", async () => {
  await env.context.addInitScript(() => {
    if (sessionStorage.getItem("seeded")) return;
    sessionStorage.setItem("seeded", "1");
    for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"]])
      localStorage.setItem("vantrel-dash/" + k, v);
  });
  const page = await openPage(env, "?quick-start&seed=5");
  await waitForState(page, (s) => s.runState === "Playing" && s.score >= 20, null, 40000);
  const left = await state(page);
  assert.equal(left.runState, "Playing", "still running as the page goes");
  await page.goto("about:blank");
  await page.close();

  const again = await openPage(env, "?seed=5");
  await waitForState(again, (s) => s.frame > 0, null, 40000);
  const best = await again.evaluate(() => localStorage.getItem("vantrel-dash/highScore"));
  assert.ok(best && Number(best.slice(1)) >= left.score, `best ${best}, the run had ${left.score}`);
  const events = await again.evaluate(() => window.vantrelDash.analytics().map((e) => e.event));
  assert.equal(events.filter((e) => e.startsWith("Above_")).length, 1, events.join(", "));
  assert.deepEqual(again.errors, []);
});
