// Installable and offline: the first visit installs the service worker, a visit without the network
// still reaches a run, and each build keeps its files in a cache of its own.
import { test, beforeEach, afterEach } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync, appendFileSync, existsSync, readFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { usePhoneBrowser, webDir, waitForState } from "./helpers.mjs";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const env = usePhoneBrowser();

// A copy of the build on a server of its own, which a test may take down (the network gone) or
// rewrite as the next build would.
let site;
beforeEach(async () => {
  assert.ok(existsSync(join(webDir, "sw.js")), `no web build with a service worker in ${webDir}`);
  const dir = mkdtempSync(join(tmpdir(), "vd-site-"));
  cpSync(webDir, dir, { recursive: true });
  site = { dir, server: await serve(dir) };
});
afterEach(async () => {
  await site.server.close();
  rmSync(site.dir, { recursive: true, force: true });
});

const controlled = (page) =>
  page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000, polling: 100 });
const cacheNames = (page) => page.evaluate(() => caches.keys());

test("installable, and a second visit without the network reaches a run", async () => {
  const page = await env.context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(site.server.url);
  await controlled(page);
  const names = await cacheNames(page);
  assert.equal(names.length, 1, `one cache for the build: ${names}`);
  assert.match(names[0], /^vantrel-dash-[0-9a-f]{16}$/);

  const cdp = await env.context.newCDPSession(page);
  const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installabilityErrors.map((e) => e.errorId), [], "Chromium finds the page installable");
  const { url: manifestUrl, errors: manifestErrors } = await cdp.send("Page.getAppManifest");
  assert.ok(manifestUrl.endsWith("manifest.webmanifest"));
  assert.deepEqual(manifestErrors, []);
  await cdp.detach();
  await page.evaluate(() => localStorage.setItem("probe/offline", "kept"));

  await site.server.close();
  await env.context.setOffline(true);
  try {
    await page.goto(site.server.url + "?quick-start&seed=2");
    await waitForState(page, (s) => s.runState === "Playing");
    assert.equal(await page.evaluate(() => localStorage.getItem("probe/offline")), "kept");
    // The remote values and the policy text the game fetches from the page are there offline too.
    const files = await page.evaluate(() => Promise.all(["remote-config.json", "privacy.txt"].map(
      (f) => fetch(f).then((r) => (r.ok ? r.text() : `HTTP ${r.status}`)))));
    assert.deepEqual(JSON.parse(files[0]), { ShowBanner: 1, AdDelay: 30 });
    assert.match(files[1], /^Vantrel Dash and your data/);
    assert.deepEqual(errors, []);
  } finally {
    await env.context.setOffline(false);
  }
});

// A cache name made from the files of the build, so every build gets one of its own.
function cacheNameOf(dir) {
  execFileSync("cmake", [`-DDIR=${dir}`, `-DTEMPLATE=${join(here, "../../platform/web/sw.js.in")}`,
                         "-P", join(here, "../../platform/web/MakeServiceWorker.cmake")]);
  return /const CACHE = "([^"]+)"/.exec(readFileSync(join(dir, "sw.js"), "utf8"))[1];
}

test("each build caches under a name of its own and clears the caches of other builds", async () => {
  const first = cacheNameOf(site.dir);
  assert.equal(cacheNameOf(site.dir), first, "the same files give the same name");
  appendFileSync(join(site.dir, "index.html"), "\n<!-- next build -->\n");
  const next = cacheNameOf(site.dir);
  assert.notEqual(next, first, "one changed file gives a new name");

  // An earlier build's cache and another app's, made by a page of the origin that is not the game.
  const page = await env.context.newPage();
  await page.goto(site.server.url + "manifest.webmanifest");
  await page.evaluate((old) => Promise.all([caches.open(old), caches.open("someone-else")]), first);
  await page.goto(site.server.url);
  await controlled(page);
  const names = (await cacheNames(page)).sort();
  assert.deepEqual(names, [next, "someone-else"].sort(), "the earlier build's cache is gone, nothing else");
  const cachedPage = await page.evaluate((n) => caches.open(n).then((c) => c.match("index.html")).then((r) => r.text()), next);
  assert.ok(cachedPage.includes("next build"), "the cache holds this build's page");
});

test("a first visit installs for offline play only once the game's code has come", async () => {
  // The code held back a while, as on a slow line, where the page's load event comes well before
  // it: the install's own downloads (every file again) must not share the line with it.
  const log = [];
  const slowSite = await serve(site.dir, 0, { slow: { "vantrel-dash.wasm": 1500 }, log });
  try {
    const page = await env.context.newPage();
    await page.goto(slowSite.url);
    await controlled(page);
    const code = log.find((r) => r.name === "vantrel-dash.wasm");
    const worker = log.find((r) => r.name === "sw.js");
    assert.ok(code && worker, `the code and the service worker were asked for: ${JSON.stringify(log)}`);
    assert.ok(code.end !== null && worker.start >= code.end,
              `the service worker came at ${worker.start.toFixed(0)} ms, the code only at ${code.end?.toFixed(0)} ms`);
  } finally {
    await slowSite.close();
  }
});
