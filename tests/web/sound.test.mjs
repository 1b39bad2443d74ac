// The game's sound in the page, heard through the browser's Web Audio: every clip made, the run's
// loops playing after the first touch, a jump's one-shot, and silence while the page is away.
import { test } from "node:test";
import assert from "node:assert/strict";
import { usePhoneBrowser, openPage, swipe, waitForState } from "./helpers.mjs";

const env = usePhoneBrowser();

// Counts what the page asks of Web Audio: its context, clips (buffers), the playing nodes and the
// gain everything goes out through.
function listen() {
  const log = (window.vdSound = { buffers: 0, oneShots: 0, live: new Set() });
  const Base = window.AudioContext;
  window.AudioContext = class extends Base {
    constructor(...a) {
      super(...a);
      log.ctx = this;
    }
    createGain() {
      const g = super.createGain(), connect = g.connect.bind(g);
      g.connect = (to, ...a) => {
        if (to === this.destination) log.out = g;
        return connect(to, ...a);
      };
      return g;
    }
    createBuffer(...a) {
      log.buffers++;
      return super.createBuffer(...a);
    }
    createBufferSource() {
      const n = super.createBufferSource(), start = n.start.bind(n), stop = n.stop.bind(n);
      n.start = (when, offset) => {
        log.live.add(n);
        if (!n.loop) log.oneShots++;
        n.addEventListener("ended", () => log.live.delete(n));
        return start(when, offset);
      };
      n.stop = (...a) => {
        log.live.delete(n);
        return stop(...a);
      };
      return n;
    }
  };
  if (sessionStorage.getItem("seeded")) return;
  sessionStorage.setItem("seeded", "1");
  for (const [k, v] of [["GDRPEnable", "i1"], ["ConsentValue", "i2"], ["Tutorial", "i1"]])
    localStorage.setItem("vantrel-dash/" + k, v);
}

const heard = (page) => page.evaluate(() => {
  const l = window.vdSound;
  return { state: l.ctx && l.ctx.state, buffers: l.buffers, oneShots: l.oneShots,
           loops: [...l.live].filter((n) => n.loop).length, out: l.out && l.out.gain.value };
});

test("a run's sound: every clip made, its loops after the first touch, a jump, and silence while the page is away", async () => {
  await env.context.addInitScript(listen);
  const page = await openPage(env, "?quick-start&seed=5");
  await waitForState(page, (s) => s.runState === "Playing", null, 40000);
  await page.waitForFunction(() => window.vdSound.buffers === 13, null, { timeout: 15000 });

  const before = await heard(page);
  await swipe(page, 0, -160);  // the first touch, and a jump
  await page.waitForFunction((n) => window.vdSound.ctx.state === "running" && window.vdSound.oneShots > n,
                             before.oneShots, { timeout: 5000 });
  const running = await heard(page);
  // Mono clips sound in the middle at equal power, as through OpenAL: √½ to each side.
  const middle = Math.fround(Math.SQRT1_2);
  assert.ok(running.loops >= 1 && running.out === middle, `the music loops: ${JSON.stringify(running)}`);

  await page.evaluate(() => window.dispatchEvent(new Event("blur")));
  await page.waitForFunction(() => window.vdSound.out.gain.value === 0, null, { timeout: 5000 });
  await page.evaluate(() => window.dispatchEvent(new Event("focus")));
  await page.waitForFunction((m) => window.vdSound.out.gain.value === m, middle, { timeout: 5000 });
  assert.deepEqual(page.errors, []);
});
