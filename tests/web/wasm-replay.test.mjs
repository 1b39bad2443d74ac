// The same replay in both builds: sessions recorded by the native command line and played back
// by the WebAssembly build under Node end on the same summary and the same state digest, so the
// two builds do the same arithmetic (libm, evaluation order) where a run depends on it.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, rmSync, existsSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));
const cli = resolve(process.env.VD_CLI ?? join(here, "../../build/vantrel-dash"));
const wasm = resolve(join(here, "../../build-web/node/vantrel-dash-node.js"));

const summary = (out) => out.trimEnd().split("\n").at(-1);

test("native recordings replay in WebAssembly to the same digest", () => {
  assert.ok(existsSync(cli), `no native build at ${cli} (run scripts/build.sh)`);
  assert.ok(existsSync(wasm), `no Node build at ${wasm} (scripts/test-web.sh builds it)`);
  const dir = mkdtempSync(join(tmpdir(), "vd-wasm-replay-"));
  try {
    const sessions = [
      ["--autopilot", "--quick-start", "--seed", "1", "--seconds", "120"],
      ["--autopilot", "--quick-start", "--seed", "42", "--seconds", "240"],
      ["--seed", "3", "--seconds", "20"],  // the loading scene and the menus, no run
    ];
    sessions.forEach((session, i) => {
      const file = join(dir, `s${i}.replay`);
      const recorded = execFileSync(cli, ["--headless", "--prefs", join(dir, `s${i}.db`), "--log", join(dir, `r${i}.log`),
                                          "--record", file, ...session], { encoding: "utf8" });
      assert.match(summary(recorded), /state=[0-9a-f]{16}$/);
      const played = execFileSync("node", ["--no-experimental-fetch", wasm, "--replay", file, "--log", join(dir, `p${i}.log`)],
                                  { encoding: "utf8" });
      assert.equal(summary(played), summary(recorded), session.join(" "));
    });
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
