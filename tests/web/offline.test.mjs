// Installable and offline: the first visit installs the service worker, a visit without the network
// still reaches a run, and a new build replaces the old cache whole.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { cpSync, mkdtempSync, rmSync, appendFileSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { serve } from "./serve.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const webDir = resolve(process.env.VD_WEB_DIR ?? join(here, "../../build-web/web"));
const PHONE = { width: 390, height: 844 };

let context, profile, siteDir;

function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium)");
}

before(async () => {
  assert.ok(existsSync(join(webDir, "sw.js")), `no web build with a service worker in ${webDir}`);
  // A copy of the build: the update test rewrites it as a next build would.
  siteDir = mkdtempSync(join(tmpdir(), "vd-site-"));
  cpSync(webDir, siteDir, { recursive: true });
  profile = mkdtempSync(join(tmpdir(), "vd-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  context = await chromium.launchPersistentContext(profile, {
    executablePath: findChromium(), args, headless: true,
    viewport: PHONE, hasTouch: true, isMobile: true, deviceScaleFactor: 1,
  });
});

after(async () => {
  await context?.close();
  for (const dir of [profile, siteDir]) if (dir) rmSync(dir, { recursive: true, force: true });
});

const controlled = (page) =>
  page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000, polling: 100 });
const cacheNames = (page) => page.evaluate(() => caches.keys());

test("installable, and a second visit without the network reaches a run", async () => {
  // The same port for both visits: a service worker belongs to its origin.
  const server = await serve(siteDir);
  const page = await context.newPage();
  const errors = [];
  page.on("pageerror", (e) => errors.push(String(e)));
  await page.goto(server.url);
  await controlled(page);
  const names = await cacheNames(page);
  assert.equal(names.length, 1, `one cache for the build: ${names}`);
  assert.match(names[0], /^vantrel-dash-[0-9a-f]{16}$/);

  const cdp = await context.newCDPSession(page);
  const { installabilityErrors: installErrors } = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(installErrors.map((e) => e.errorId), [], "Chromium finds the page installable");
  const { url: manifestUrl, errors: manifestErrors } = await cdp.send("Page.getAppManifest");
  assert.ok(manifestUrl.endsWith("manifest.webmanifest"));
  assert.deepEqual(manifestErrors, []);
  await cdp.detach();
  await page.evaluate(() => localStorage.setItem("probe/offline", "kept"));

  const origin = server.url;
  await server.close();
  await context.setOffline(true);
  await page.goto(origin + "?quick-start&seed=2");
  await page.waitForFunction(() => window.vantrelDash.state()?.runState === "Playing", null, { timeout: 30000, polling: 50 });
  assert.equal(await page.evaluate(() => localStorage.getItem("probe/offline")), "kept");
  assert.deepEqual(errors, []);
  await context.setOffline(false);
  await page.close();
});

test("a new build replaces the old cache on the next visit and keeps the save", async () => {
  const server = await serve(siteDir);
  const page = await context.newPage();
  await page.goto(server.url);
  await controlled(page);
  const [oldName] = await cacheNames(page);
  await page.evaluate(() => localStorage.setItem("probe/update", "kept"));

  // The next build: one file changed, so the service worker names a new cache.
  appendFileSync(join(siteDir, "index.html"), "\n<!-- next build -->\n");
  execFileSync("cmake", [`-DDIR=${siteDir}`, `-DTEMPLATE=${join(here, "../../platform/web/sw.js.in")}`,
                         "-P", join(here, "../../platform/web/MakeServiceWorker.cmake")]);
  await page.goto(server.url);
  let names = [];
  for (const until = Date.now() + 30000; Date.now() < until; await page.waitForTimeout(100)) {
    names = await cacheNames(page);
    if (names.length === 1 && names[0] !== oldName) break;
  }
  assert.equal(names.length, 1, `the old build's cache is gone: ${names}`);
  const [newName] = names;
  assert.notEqual(newName, oldName);
  const cachedPage = await page.evaluate((n) => caches.open(n).then((c) => c.match("index.html")).then((r) => r.text()),
                                         newName);
  assert.ok(cachedPage.includes("next build"), `the new cache holds the new build page: `);
  assert.equal(await page.evaluate(() => localStorage.getItem("probe/update")), "kept");
  await page.close();
  await server.close();
});
