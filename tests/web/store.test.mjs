// The power store by touch in the browser: a step bought with coins saved on this phone takes its
// price off the balance on the screen and in the save.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, state, button, tapButton, waitForState, waitForFirstFrame, screenshot }
  from "./helpers.mjs";

const env = usePhoneBrowser();

test("a store step bought by touch lowers the balance by its price", async () => {
  const page = await openPage(env);
  // A returning player with 1200 coins who has answered both consent questions.
  await page.evaluate(() => {
    localStorage.setItem("vantrel-dash/GDRPEnable", "i1");
    localStorage.setItem("vantrel-dash/ConsentValue", "i2");
    localStorage.setItem("vantrel-dash/coins", "i1200");
  });
  await page.reload();
  await waitForFirstFrame(page);
  await waitForState(page, (s) => s.screen === "MainMenu" && s.buttons.some((b) => b.name === "StoreCallBack"), null,
                     40000);

  await tapButton(page, "StoreCallBack");
  let s = await waitForState(page, (s) => s.screen === "STORE" && s.buttons.some((b) => b.name === "BuyMagnet"));
  assert.equal(button(s, "StoreShowCallBack").label, "1200", "the store shows the balance");
  const buy = button(s, "BuyMagnet");
  assert.equal(buy.label, "250", "the first step's price");
  assert.ok(buy.w >= 44 && buy.h >= 44, `the step control takes a thumb: ${JSON.stringify(buy)}`);

  await tapButton(page, "BuyMagnet");
  s = await waitForState(page, (s) => s.buttons.find((b) => b.name === "StoreShowCallBack")?.label === "950");
  assert.equal(button(s, "BuyMagnet").label, "500", "the next step's price");
  const saved = await page.evaluate(() => [localStorage.getItem("vantrel-dash/coins"),
                                            localStorage.getItem("vantrel-dash/MagnetTime")]);
  assert.deepEqual(saved[0], "i950");
  assert.match(saved[1] ?? "", /^f1(\.0*)?$/, `one extra second of magnet: ${saved[1]}`);
  await screenshot(page, "vantrel-web-store.png");

  await tapButton(page, "CloseStoreCallBack");
  s = await waitForState(page, (s) => s.screen === "MainMenu");
  assert.deepEqual(page.errors, []);
});
