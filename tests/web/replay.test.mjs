// The page records the session as it is played: replay() hands it out as a file a player can
// send, and the native build plays that file back.
import { test } from "node:test";
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, writeFileSync, existsSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve, dirname } from "node:path";
import { fileURLToPath } from "node:url";
import { usePhoneBrowser, openPage, tapButton, waitForFrames, swipe } from "./helpers.mjs";

const env = usePhoneBrowser();
const here = dirname(fileURLToPath(import.meta.url));
const cli = resolve(process.env.VD_CLI ?? join(here, "../../build/vantrel-dash"));

test("replay() hands out the session so far, and the native build plays it back", async () => {
  const page = await openPage(env, "?seed=9");
  await tapButton(page, "AcceptButton", 30000);
  await swipe(page, -120, 0);
  await waitForFrames(page, 30);

  const file = await page.evaluate(async () => {
    const f = window.vantrelDash.replay();
    return { name: f.name, type: f.type, text: await f.text() };
  });
  assert.match(file.name, /^vantrel-dash-.*\.replay$/);
  assert.equal(file.type, "text/plain");
  const lines = file.text.trimEnd().split("\n");
  assert.equal(lines[0], "vantrel-dash replay 1");
  assert.ok(lines.includes("seed 9"), file.text);
  assert.ok(lines.some((l) => /^0 screen \d+ \d+$/.test(l)), "the page's size is part of the session");
  for (const kind of ["down", "move", "up"])
    assert.ok(lines.some((l) => new RegExp(`^\\d+ ${kind} [-\\d.e]+ [-\\d.e]+ 0$`).test(l)), `${kind} in\n${file.text}`);
  assert.match(lines.at(-1), /^end \d+$/);
  // A second call gives the session grown, not a second copy.
  await waitForFrames(page, 10);
  const later = await page.evaluate(async () => window.vantrelDash.replay().text());
  assert.ok(later.startsWith(file.text.slice(0, file.text.lastIndexOf("end "))));
  assert.equal(later.split("vantrel-dash replay").length, 2);
  assert.deepEqual(page.errors, []);

  if (!existsSync(cli)) return;  // the native build is not here: the page's half is checked
  const dir = mkdtempSync(join(tmpdir(), "vd-replay-"));
  try {
    const path = join(dir, file.name);
    writeFileSync(path, file.text);
    // The page runs with settings of its own: a quit there cannot close the tab, the policy text is
    // the page's own file, and these tests play without test ads.
    const settings = join(dir, "web.json");
    writeFileSync(settings, JSON.stringify({ quitEndsProgram: false, privacyTextUrl: "privacy.txt", testAdFill: "nofill" }));
    const out = execFileSync(cli, ["--replay", path, "--settings", settings, "--log", join(dir, "log.txt")],
                             { encoding: "utf8" });
    assert.match(out, /state=[0-9a-f]{16}\n$/);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
