// From navigation to the first drawn frame: the web game against an empty WebGL2 page, in the same
// headless Chromium, alternating, each load in a fresh context (nothing cached). Prints the medians
// and their ratio, then where the game's time goes: its files fetched, its code compiled, the code
// running, set up, the first frame drawn (medians, ms from navigation), and last a returning
// visit's first frame against the empty page's. Uses the browser tests' playwright-core
// (cd tests/web && npm ci) and the web build (scripts/build-web.sh).
//   node bench/first-frame.mjs [ROUNDS] [WEB_DIR]
import { mkdtempSync, rmSync, writeFileSync, existsSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const require = createRequire(join(here, "../tests/web/package.json"));
const { chromium } = require("playwright-core");
const { serve } = await import(join(here, "../tests/web/serve.mjs"));
const { findChromium, chromiumArgs } = await import(join(here, "../tests/web/chromium.mjs"));

const rounds = Number(process.argv[2] ?? 15);
const webDir = resolve(process.argv[3] ?? join(here, "../build-web/web"));
if (!existsSync(join(webDir, "index.html"))) throw new Error(`no web build in ${webDir} (run scripts/build-web.sh)`);

// The least a WebGL2 page can do: a context, one clear, the time of the frame that shows it.
const emptyDir = mkdtempSync(join(tmpdir(), "vd-empty-webgl2-"));
writeFileSync(join(emptyDir, "index.html"), `<!doctype html><html><head><meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1"></head>
<body style="margin:0;background:#0B1324"><canvas id="c" style="width:100vw;height:100vh;display:block"></canvas>
<script>
  window.vantrelDash = { firstFrameMs: null };
  const c = document.getElementById("c");
  c.width = innerWidth; c.height = innerHeight;
  const gl = c.getContext("webgl2");
  requestAnimationFrame(() => {
    gl.clearColor(0.08, 0.13, 0.24, 1);
    gl.clear(gl.COLOR_BUFFER_BIT);
    window.vantrelDash.firstFrameMs = performance.now();
  });
</script></body></html>`);

const browser = await chromium.launch({ executablePath: findChromium(), args: chromiumArgs(), headless: true });
const game = await serve(webDir);
const empty = await serve(emptyDir);

// The page's steps: the last file's arrival and the game's own marks (platform/web).
const STEPS = [["files", "fetched"], ["vd-code", "compiled"], ["vd-main", "code runs"], ["vd-ready", "set up"],
               ["vd-first-frame", "first frame"]];
// The first visit's first frame; with `again`, also a returning visit's (the same context; with
// `worker`, once the page's service worker has taken it over), as { first, again }.
async function firstFrame(url, steps, again = false, worker = false) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const load = async () => {
    await page.goto(url);
    await page.waitForFunction(() => window.vantrelDash && window.vantrelDash.firstFrameMs !== null, null,
                               { timeout: 60000 });
    return page.evaluate(() => window.vantrelDash.firstFrameMs);
  };
  const ms = await load();
  if (steps) {
    const at = await page.evaluate(() => {
      const out = { files: Math.max(0, ...performance.getEntriesByType("resource")
                                        .filter((e) => !e.name.endsWith(".png")).map((e) => e.responseEnd)) };
      for (const m of performance.getEntriesByType("mark")) if (!(m.name in out)) out[m.name] = m.startTime;
      return out;
    });
    for (const [mark] of STEPS) if (mark in at) (steps[mark] ??= []).push(at[mark]);
  }
  let back = null;
  if (again) {
    if (worker) await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 30000 });
    back = await load();
  }
  await context.close();
  return again ? { first: ms, again: back } : ms;
}

const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
try {
  await firstFrame(empty.url);  // the browser's own start-up is nobody's first frame
  const gameMs = [], emptyMs = [], gameBackMs = [], emptyBackMs = [], steps = {};
  for (let i = 0; i < rounds; ++i) {
    const e = await firstFrame(empty.url, null, true);
    const g = await firstFrame(game.url, steps, true, true);
    emptyMs.push(e.first), emptyBackMs.push(e.again), gameMs.push(g.first), gameBackMs.push(g.again);
  }
  const g = median(gameMs), e = median(emptyMs);
  console.log(`empty WebGL2 page: ${e.toFixed(1)} ms   game: ${g.toFixed(1)} ms   ratio ${(g / e).toFixed(2)}x` +
              `   (medians of ${rounds} loads each)`);
  console.log("the game's steps: " + STEPS.filter(([mark]) => steps[mark])
                .map(([mark, what]) => `${what} ${median(steps[mark]).toFixed(1)}`).join(", ") + " ms");
  const gb = median(gameBackMs), eb = median(emptyBackMs);
  console.log(`returning visit:   ${eb.toFixed(1)} ms   game: ${gb.toFixed(1)} ms   ratio ${(gb / eb).toFixed(2)}x` +
              "   (the same context again, the game's files from its service worker)");
} finally {
  await game.close();
  await empty.close();
  await browser.close();
  rmSync(emptyDir, { recursive: true, force: true });
}
