// The web build in headless Chromium, as a phone player meets it: portrait viewport, touch only.
import { test } from "node:test";
import assert from "node:assert/strict";
import { join } from "node:path";
import { usePhoneBrowser, shotDir, PHONE, state, button, waitForButton, tap, swipe } from "./helpers.mjs";

const env = usePhoneBrowser();

test("first start: the consent popup by touch, the loading bar, then the main menu", async () => {
  const page = await env.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(env.server.url + "?seed=3");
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
  const page = await env.context.newPage();
  await page.goto(env.server.url);
  await page.waitForFunction(() => window.vantrelDash.firstFrameMs !== null, null, { timeout: 30000 });
  await page.waitForTimeout(500);
  const s = await state(page);
  assert.equal(button(s, "AcceptButton"), undefined);
  await page.close();
});

test("quick start: the run plays, a swipe changes the lane and a swipe up lifts the runner", async () => {
  const page = await env.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (process.env.VD_WEB_DEBUG) console.log("page:", m.text()); });
  await page.goto(env.server.url + "?quick-start&seed=5");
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
