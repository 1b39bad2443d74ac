// The page's own services under the player's privacy choice: analytics kept in localStorage and
// read with window.vantrelDash.analytics(), the test ads' personalised flag, the daily reminder in
// window.vantrelDash.notifications(), and remote values read from the page's remote-config.json.
import { test } from "node:test";
import assert from "node:assert/strict";
import {
  usePhoneBrowser, button, openPage, screenshot, state, tap, tapButton, waitForButton, waitForFirstFrame, waitForState,
} from "./helpers.mjs";

const env = usePhoneBrowser();
const analytics = (page) => page.evaluate(() => window.vantrelDash.analytics());
const adLoads = (lines) => lines.filter((l) => /^Test ads: .* loading, /.test(l.replace(/^.*?Test ads:/, "Test ads:")));

// Waits until `predicate(state, arg)` holds, closing every test ad that comes over the screen on
// the way as a player would (once the ad lets them).
async function waitPastAds(page, predicate, arg, timeout = 40000) {
  const end = Date.now() + timeout;
  const test = new Function("s", "a", `return (${predicate.toString()})(s, a);`);
  for (;;) {
    const s = await state(page);
    const close = button(s, "AdCloseButton");
    if (close) await tap(page, close);
    else if (s && test(s, arg)) return s;
    assert.ok(Date.now() < end, `timed out on ${predicate}; last seen ${s?.screen}: ${s?.buttons.map((b) => b.name)}`);
    await page.waitForTimeout(150);
  }
}

// Taps the named button once it is there, has come to rest (menus slide in) and no test ad is in
// front of it.
async function tapPastAds(page, name) {
  let seen = null;
  for (;;) {
    const s = await waitPastAds(page, (s, n) => s.buttons.some((b) => b.name === n), name);
    const b = button(s, name);
    if (seen && b.x === seen.x && b.y === seen.y) return tap(page, b);
    seen = b;
    await page.waitForTimeout(100);
  }
}

// The first start up to the data-use question over the main menu.
async function toTheConsentQuestion(page) {
  await waitForFirstFrame(page);
  await tapButton(page, "AcceptButton", 30000);
  await tapButton(page, "AfterOk");
  await waitForState(page, (s) => s.screen === "MainMenu", null, 40000);
  await waitForState(page, (s) => s.buttons.some((b) => b.name === "ConsentDeclineButton"), null, 20000);
}

test("declined by touch: a run sends nothing and ads are not personalised; accepted from the menu, the next events are kept", async () => {
  // No analytics address is set by default: nothing may be posted anywhere.
  await env.context.addInitScript(() => {
    window.beacons = [];
    navigator.sendBeacon = (url, data) => window.beacons.push([url, String(data)]) > 0;
  });
  const page = await openPage(env, "?seed=3&ads=fill");
  await toTheConsentQuestion(page);
  if (button(await state(page), "AdCloseButton")) await screenshot(page, "vantrel-web-test-ad.png");
  await tapPastAds(page, "ConsentDeclineButton");
  await waitForButton(page, "ConsentDeclineButton", false);
  const declinedAt = page.lines.length;

  // A run nobody steers: the first obstacle ends it.
  await tapPastAds(page, "PlayButtonClicked");
  await tapPastAds(page, "NoButton");  // no to the double-reward offer
  await waitPastAds(page, (s) => s.runState === "Playing");
  const s = await waitPastAds(page, (s) => s.buttons.some((b) => ["RateNoButton", "HomeButton"].includes(b.name)), null,
                              90000);
  if (button(s, "RateNoButton")) await tapPastAds(page, "RateNoButton");
  assert.deepEqual(await analytics(page), [], "after a decline nothing is kept, not even what came before the answer");
  const loadsAfterDecline = adLoads(page.lines.slice(declinedAt));
  assert.ok(loadsAfterDecline.length > 0, "ads were asked for after the decline");
  assert.ok(loadsAfterDecline.every((l) => l.endsWith("non-personalised")), loadsAfterDecline.join("\n"));

  // Home to the menu, where the lock in the slide-out menu opens the data-use setting.
  await tapPastAds(page, "HomeButton");
  await waitPastAds(page, (s) => s.screen === "MainMenu" && s.buttons.some((b) => b.name === "MenuBtnCallBack"));
  await tapPastAds(page, "MenuBtnCallBack");
  await tapPastAds(page, "OnWithdrawButtonClicked");
  await waitPastAds(page, (s) => s.buttons.some((b) => b.name === "SettingsYesButton"));
  await screenshot(page, "vantrel-web-consent-setting.png");
  await tapButton(page, "SettingsYesButton");
  await waitForButton(page, "SettingsYesButton", false);
  assert.deepEqual(await analytics(page), [], "an accept keeps only what comes after it");
  const acceptedAt = page.lines.length;

  await tapPastAds(page, "StoreCallBack");
  await page.waitForFunction(() => window.vantrelDash.analytics().some((e) => e.event === "Store"), null,
                             { timeout: 15000, polling: 100 });
  const kept = await analytics(page);
  assert.deepEqual(kept.map((e) => e.event), ["Store"]);
  assert.match(kept[0].time, /^\d{4}-\d\d-\d\dT\d\d:\d\d:\d\dZ$/);
  assert.deepEqual(kept[0].params, {});
  const loadsAfterAccept = adLoads(page.lines.slice(acceptedAt));
  assert.ok(loadsAfterAccept.every((l) => /, personalised$/.test(l)), loadsAfterAccept.join("\n"));
  assert.deepEqual(await page.evaluate(() => window.beacons), []);
  assert.deepEqual(page.errors, []);
});

test("a first start keeps the daily reminder for the page and reads remote values from its remote-config.json", async () => {
  // The studio's values on the server, other than the build's own file.
  await env.context.route("**/remote-config.json", (route) =>
    route.fulfill({ status: 200, contentType: "application/json", body: '{"ShowBanner": 0, "AdDelay": 7}' }));
  const page = await openPage(env, "?seed=3&ads=fill");
  const openedAt = Date.now();
  await toTheConsentQuestion(page);
  await page.waitForFunction(() => (localStorage.getItem("vantrel-dash/RemoteConfigActive") || "").includes("ShowBanner"),
                             null, { timeout: 20000, polling: 100 });
  const active = await page.evaluate(() => JSON.parse(localStorage.getItem("vantrel-dash/RemoteConfigActive").slice(1)));
  assert.deepEqual(active, { AdDelay: "7", ShowBanner: "0" });
  assert.ok(page.lines.some((l) => l.includes("Remote config: fetched 2 values from remote-config.json")), page.lines.join("\n"));
  // ShowBanner 0 keeps the shared banner slots empty.
  assert.ok(!page.lines.some((l) => l.includes("(vd-test-banner-shared) created")), "no shared banner slot");

  const notes = await page.evaluate(() => window.vantrelDash.notifications());
  assert.equal(notes.length, 1, JSON.stringify(notes));
  assert.equal(notes[0].id, 1234);
  assert.equal(notes[0].title, "Vantrel Dash");
  assert.match(notes[0].message, /Come back/);
  const hours = (notes[0].due - openedAt) / 3600e3;
  assert.ok(hours > 23.9 && hours < 24.1, `due ${hours} h after the start`);
  assert.deepEqual(page.errors, []);
});

test("a policy text over the download cap is refused and the built-in text stays", async () => {
  await env.context.route("**/privacy.txt", (route) =>
    route.fulfill({ status: 200, contentType: "text/plain", body: "Policy. ".repeat(9000) }));  // 72000 bytes
  const page = await openPage(env, "?seed=3");
  await toTheConsentQuestion(page);
  const refused = () => page.lines.find((l) => l.includes("policy download failed"));
  for (let i = 0; i < 100 && !refused(); ++i) await page.waitForTimeout(100);
  assert.match(refused() ?? page.lines.join("\n"), /larger than 65536 bytes/);
  assert.ok(button(await state(page), "ConsentAcceptButton"), "the question stays answerable");
  assert.deepEqual(page.errors, []);
});

test("a reminder that comes due while the page is open is shown if allowed; a returning player is asked once, on a tap", async () => {
  // A browser whose notifications are watched: the permission as given, each one shown, each ask.
  await env.context.addInitScript(() => {
    const permission = localStorage.getItem("probe/permission") ?? "default";
    window.shown = [];
    window.asked = 0;
    const show = (title, options) => window.shown.push({ title, body: options.body });
    window.Notification = class {
      constructor(title, options) { show(title, options); }
      static get permission() { return permission; }
      static requestPermission() { window.asked += 1; return Promise.resolve(permission); }
    };
    // Once the service worker controls the page, notifications go through it.
    if (window.ServiceWorkerRegistration)
      ServiceWorkerRegistration.prototype.showNotification = (title, options) => Promise.resolve(show(title, options));
  });
  const soon = (page, id, ms) => page.evaluate(([i, t]) => localStorage.setItem("vantrel-dash.notifications",
    JSON.stringify([{ id: i, title: "Vantrel Dash", message: "Back to the track?", due: Date.now() + t }])), [id, ms]);

  // Allowed: one pending from an earlier visit comes due a moment after the page opens.
  let page = await openPage(env, "?seed=3");
  await page.evaluate(() => localStorage.setItem("probe/permission", "granted"));
  await soon(page, 77, 1500);
  await page.reload();
  await waitForFirstFrame(page);
  await page.waitForFunction(() => window.shown.length > 0, null, { timeout: 15000, polling: 100 });
  assert.deepEqual(await page.evaluate(() => window.shown), [{ title: "Vantrel Dash", body: "Back to the track?" }]);
  assert.ok(!(await page.evaluate(() => window.vantrelDash.notifications())).some((n) => n.id === 77), "gone once shown");
  assert.equal(await page.evaluate(() => window.asked), 0, "never asked when already allowed");
  await page.close();

  // Not yet decided: a returning player is asked on the first tap, and only once ever.
  page = await openPage(env, "?seed=3");
  await page.evaluate(() => localStorage.setItem("probe/permission", "default"));
  await soon(page, 78, 3600e3);
  await page.reload();
  await waitForFirstFrame(page);
  assert.equal(await page.evaluate(() => window.asked), 0, "not asked without a tap");
  await tapButton(page, "AcceptButton", 30000);
  await page.waitForFunction(() => window.asked === 1, null, { timeout: 5000, polling: 100 });
  await page.reload();
  await waitForFirstFrame(page);
  await tapButton(page, "AcceptButton", 30000);
  await page.waitForTimeout(500);
  assert.equal(await page.evaluate(() => window.asked), 0, "asked once, never again");
  assert.deepEqual(page.errors, []);
});

test("Privacy Policy, on the first start's gate and on the data-use question, opens the policy shipped beside the page", async () => {
  await env.context.addInitScript(() => {
    window.opened = [];
    window.open = (url) => { window.opened.push(String(url)); return null; };
  });
  const page = await openPage(env, "?seed=3");
  await waitForFirstFrame(page);
  await tapButton(page, "PrivacyButton", 30000);
  await tapButton(page, "AcceptButton");
  await tapButton(page, "AfterOk");
  await waitForState(page, (s) => s.screen === "MainMenu", null, 40000);
  await tapButton(page, "ConsentPrivacyButton", 20000);
  await page.waitForFunction(() => window.opened.length >= 2, null, { timeout: 5000 });
  const opened = await page.evaluate(() => window.opened);
  for (const url of opened) {
    const resolved = new URL(url, env.server.url);
    assert.equal(resolved.origin, new URL(env.server.url).origin, url);
    assert.match(resolved.pathname, /\/privacy\.txt$/, url);
  }
  const policy = await page.evaluate(() => fetch("privacy.txt").then((r) => r.text()));
  assert.match(policy, /Vantrel Dash and your data/);
  assert.deepEqual(page.errors, []);
});
