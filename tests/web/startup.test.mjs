// Start-up: what a player sees while the game's code downloads, and the page's ways of getting
// that code (a server that sends it with a plain file type, or not at all).
import { test } from "node:test";
import assert from "node:assert/strict";
import { inflateSync } from "node:zlib";
import { usePhoneBrowser, openPage, waitForFirstFrame, screenshot } from "./helpers.mjs";

const env = usePhoneBrowser();
const NIGHT = [0x0b, 0x13, 0x24];  // the page's background and the letterbox bars

// The colour of one pixel of a PNG screenshot (8-bit RGB or RGBA, not interlaced).
function pixelAt(png, x, y) {
  const width = png.readUInt32BE(16), depth = png[24], type = png[25];
  assert.ok(depth === 8 && (type === 2 || type === 6), `unexpected PNG format ${depth}/${type}`);
  const bpp = type === 6 ? 4 : 3, stride = width * bpp;
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const len = png.readUInt32BE(at), kind = png.toString("latin1", at + 4, at + 8);
    if (kind === "IDAT") chunks.push(png.subarray(at + 8, at + 8 + len));
    at += 12 + len;
  }
  const raw = inflateSync(Buffer.concat(chunks));
  let prev = Buffer.alloc(stride), row = Buffer.alloc(stride);
  for (let r = 0; r <= y; ++r) {
    const filter = raw[r * (stride + 1)], line = raw.subarray(r * (stride + 1) + 1, (r + 1) * (stride + 1));
    row = Buffer.alloc(stride);
    for (let i = 0; i < stride; ++i) {
      const a = i >= bpp ? row[i - bpp] : 0, b = prev[i], c = i >= bpp ? prev[i - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[i] = (line[i] + pred) & 255;
    }
    prev = row;
  }
  return [...row.subarray(x * bpp, x * bpp + 3)];
}

const near = (got, want) => got.every((v, i) => Math.abs(v - want[i]) <= 3);

test("while the code downloads the page is night blue under the title, then the game draws", async () => {
  let release;
  const held = new Promise((r) => (release = r));
  await env.context.route("**/vantrel-dash.wasm", async (route) => { await held; await route.continue(); });
  const page = await openPage(env);
  await page.waitForFunction(() => document.readyState === "complete" || document.readyState === "interactive");
  await page.waitForTimeout(300);
  assert.equal(await page.evaluate(() => window.vantrelDash.firstFrameMs), null, "the code was held back");
  const png = await page.screenshot();
  await screenshot(page, "vd-startup-before-code.png");
  for (const [x, y] of [[5, 5], [195, 200], [380, 830]])
    assert.ok(near(pixelAt(png, x, y), NIGHT), `pixel ${x},${y} is ${pixelAt(png, x, y)}, not the night blue`);
  assert.equal(await page.locator("#splash").textContent(), "VANTREL DASH");
  release();
  await waitForFirstFrame(page);
  assert.equal(await page.locator("#splash").count(), 0, "the title card goes with the first frame");
  assert.deepEqual(page.errors, []);
});

test("a server that sends the code as a plain file still starts the game", async () => {
  await env.context.route("**/vantrel-dash.wasm", async (route) => {
    const response = await route.fetch();
    await route.fulfill({ response, headers: { ...response.headers(), "content-type": "application/octet-stream" } });
  });
  const page = await openPage(env);
  await waitForFirstFrame(page);
  assert.deepEqual(page.errors, []);
});

test("code that cannot be fetched is explained on the page", async () => {
  await env.context.route("**/vantrel-dash.wasm", (route) => route.abort());
  const page = await openPage(env);
  await page.waitForFunction(() => /could not load/.test(document.getElementById("splash")?.textContent ?? ""), null,
                             { timeout: 15000 });
  assert.equal(await page.locator("#splash").textContent(),
               "Sorry: the game could not load. Check your connection and reload.");
  await screenshot(page, "vd-startup-no-code.png");
});
