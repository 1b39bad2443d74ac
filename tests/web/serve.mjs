// A static file server for the web build folder, on a loopback port: the page, .js, .wasm, .data.
import { createServer } from "node:http";
import { readFile } from "node:fs/promises";
import { extname, join, normalize, sep } from "node:path";

const TYPES = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".png": "image/png",
  ".webmanifest": "application/manifest+json",
  ".json": "application/json",
  ".txt": "text/plain; charset=utf-8",
};

// Resolves to { url, close } once listening on 127.0.0.1 at a free port (or `port`). A test may
// hold files back (`slow`: file name to ms) and read every request in `log` ({name, start, end}, ms
// on this process's clock; end once answered).
export function serve(root, port = 0, { slow = {}, log } = {}) {
  const base = normalize(root + sep);
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://localhost").pathname);
    const name = path.split("/").pop();
    if (log) {
      const entry = { name, start: performance.now(), end: null };
      log.push(entry);
      res.on("finish", () => { entry.end = performance.now(); });
    }
    if (slow[name]) await new Promise((done) => setTimeout(done, slow[name]));
    const file = normalize(join(base, path === "/" ? "index.html" : path));
    if (!file.startsWith(base)) {  // no way out of the folder
      res.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      res.writeHead(200, { "Content-Type": TYPES[extname(file)] ?? "application/octet-stream", "Cache-Control": "no-store" });
      res.end(body);
    } catch {
      res.writeHead(404).end("not found");
    }
  });
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => {
      resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => new Promise((r) => { server.close(r); server.closeAllConnections?.(); }) });
    });
  });
}

// `node serve.mjs FOLDER [PORT]` serves until stopped.
if (import.meta.url === `file://${process.argv[1]}`) {
  const { url } = await serve(process.argv[2] ?? ".", Number(process.argv[3] ?? 8080));
  console.log(`Serving ${process.argv[2] ?? "."} at ${url}`);
}
