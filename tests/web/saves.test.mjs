// The save in the browser: entries beside it that do not parse never cost a good one, and one
// game per save across the tabs of a phone, moved from one tab to another without losing a coin.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, button, tapButton, waitForState, waitForFirstFrame, screenshot }
  from "./helpers.mjs";

const env = usePhoneBrowser();
const saved = (page, key) => page.evaluate((k) => localStorage.getItem(k), "vantrel-dash/" + key);

async function onMenu(page) {
  await waitForFirstFrame(page);
  return waitForState(page, (s) => s.screen === "MainMenu" && s.buttons.some((b) => b.name === "StoreCallBack"),
                      null, 40000);
}

// The balance as the store shows it.
async function storeBalance(page) {
  await tapButton(page, "StoreCallBack");
  const s = await waitForState(page, (s) => s.screen === "STORE" && s.buttons.some((b) => b.name === "BuyMagnet"));
  return button(s, "StoreShowCallBack").label;
}

test("hostile entries beside the save are skipped with one warning and every good one loads", async () => {
  const page = await openPage(env);
  await waitForFirstFrame(page);  // this start has read its (empty) save: only the reload reads the entries
  await page.evaluate(() => {
    localStorage.clear();
    const entries = [
      ["vantrel-dash/", "i5"],                   // the bare prefix
      ["vantrel-dash/\u0000nul", "i1"],          // a NUL in the name
      ["vantrel-dash/\ud800half", "i1"],         // half a UTF-16 pair
      ["vantrel-dash/bad", "zzz"],               // a value that does not parse
      ["vantrel-dash/nulvalue", "sA\u0000B"],
      ["vantrel-dash/empty", ""],
      ["vantrel-dash/coinsf", "fnan"],
      ["vantrel-dash/huge", "s" + "x".repeat(1 << 20)],
      ["vantrel-dashcoins", "i99"],              // only looks alike
      ["vantrel-dash/GDRPEnable", "i1"], ["vantrel-dash/ConsentValue", "i2"], ["vantrel-dash/coins", "i500"],
      ["vantrel-dash/highScore", "i77"], ["vantrel-dash/Mission2", "sUnlocked"],
    ];
    for (const [k, v] of entries) localStorage.setItem(k, v);
  });
  page.lines.length = 0;
  await page.reload();
  await onMenu(page);  // past the consent: its answers were read
  assert.equal(await storeBalance(page), "500");
  assert.equal(await saved(page, "coins"), "i500");
  assert.equal(await saved(page, "highScore"), "i77");
  assert.equal(await saved(page, "Mission2"), "sUnlocked");
  const warnings = page.lines.filter((l) => l.includes("could not be read"));
  assert.equal(warnings.length, 1, warnings.join("\n"));
  assert.match(warnings[0], /7 entries could not be read/);
  assert.deepEqual(page.errors, []);
});

test("a second tab says where the game is, and moving the game there loses nothing", async () => {
  const first = await openPage(env);
  await first.evaluate(() => {
    localStorage.setItem("vantrel-dash/GDRPEnable", "i1");
    localStorage.setItem("vantrel-dash/ConsentValue", "i2");
    localStorage.setItem("vantrel-dash/coins", "i1200");
  });
  await first.reload();
  await onMenu(first);
  assert.equal(await storeBalance(first), "1200");
  await tapButton(first, "BuyMagnet");
  await waitForState(first, (s) => s.buttons.find((b) => b.name === "StoreShowCallBack")?.label === "950");

  const second = await openPage(env);
  await second.waitForSelector("#elsewhere", { state: "visible" });
  assert.equal(await second.locator("#elsewhere-text").textContent(), "Vantrel Dash is open in another tab");
  assert.equal(await second.evaluate(() => window.vantrelDash.firstFrameMs), null, "the game starts in one tab only");
  const here = await second.locator("#play-here").boundingBox();
  assert.ok(here.width >= 44 && here.height >= 44, `a thumb-sized control: ${JSON.stringify(here)}`);
  await screenshot(second, "vantrel-web-other-tab.png");

  await second.locator("#play-here").tap();
  await onMenu(second);
  await first.waitForFunction(() => document.getElementById("elsewhere-text").textContent ===
                              "Vantrel Dash moved to another tab" &&
                              getComputedStyle(document.getElementById("elsewhere")).display !== "none");
  assert.equal(await storeBalance(second), "950", "every coin the first tab spent or kept");
  await tapButton(second, "BuyMagnet");
  await waitForState(second, (s) => s.buttons.find((b) => b.name === "StoreShowCallBack")?.label === "450");

  // The first tab stands still and writes nothing over the second's game.
  const frame = (await state(first)).frame;
  await second.waitForTimeout(500);
  assert.equal((await state(first)).frame, frame);
  assert.equal(await saved(second, "coins"), "i450");
  await screenshot(first, "vantrel-web-moved-away.png");

  // And back: the first tab starts afresh from what the second saved.
  await first.locator("#play-here").tap();
  await onMenu(first);
  await second.waitForFunction(() => document.getElementById("elsewhere-text").textContent ===
                               "Vantrel Dash moved to another tab");
  assert.equal(await storeBalance(first), "450");
  assert.deepEqual(first.errors, []);
  assert.deepEqual(second.errors, []);
});
