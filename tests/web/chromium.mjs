// The headless Chromium the browser tests and the web benchmarks drive: where it is and how it starts
// (software WebGL, nothing fetched in the background).
import { execFileSync } from "node:child_process";

export function findChromium() {
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (Debian: apt-get install chromium)");
}

export function chromiumArgs() {
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", "--enable-unsafe-swiftshader", "--use-angle=swiftshader"];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  return args;
}
