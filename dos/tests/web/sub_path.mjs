// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// What the tests of the page's address and of its offline copy share: the
// page served from a sub-path, as a school's web space would, the headless
// runner's shots with settings, and the page's canvas compared in RGBA to
// them or to another canvas.

import { execFileSync } from "node:child_process";
import crypto from "node:crypto";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";

import { dutch } from "./harness.mjs";

export const subPath = "/les/zeltrav/";

// The page's folder served under the sub-path at a port (0: a free one);
// `version` rewrites the service worker's version and marks index.html, as
// a new build would (with the new page's hash in the worker's list).
// Resolves to {server, stop, requests, bytes}: how often each file was asked
// for, and the bytes of the files sent.
const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".css": "text/css",
                ".svg": "image/svg+xml", ".txt": "text/plain", ".png": "image/png",
                ".webmanifest": "application/manifest+json" };
export function listen(pageDir, port, version = "") {
  const dir = path.resolve(pageDir);
  const sockets = new Set();
  const requests = new Map();
  const served = { bytes: 0 };
  const sha256 = (bytes) => crypto.createHash("sha256").update(bytes).digest("hex");
  const page = fs.readFileSync(path.join(dir, "index.html"));
  const newPage = Buffer.from(page.toString().replace("<main id=\"app\">", `<main id="app" data-version="${version}">`));
  const server = http.createServer((request, response) => {
    const pathname = decodeURIComponent(new URL(request.url, "http://x").pathname);
    requests.set(pathname, (requests.get(pathname) ?? 0) + 1);
    if (!pathname.startsWith(subPath)) {
      response.writeHead(404);
      response.end();
      return;
    }
    const name = pathname.slice(subPath.length) || "index.html";
    const file = path.join(dir, path.normalize(name));
    if (!file.startsWith(dir + path.sep) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404);
      response.end();
      return;
    }
    let body = fs.readFileSync(file);
    if (version && name === "sw.js") {
      body = Buffer.from(body.toString().replace(/const version = "[^"]*"/, `const version = "${version}"`)
        .replaceAll(sha256(page), sha256(newPage)));
    }
    if (version && name === "index.html") body = newPage;
    served.bytes += body.length;
    response.writeHead(200, { "Content-Type": types[path.extname(file)] ?? "application/octet-stream" });
    response.end(body);
  });
  server.on("connection", (s) => { sockets.add(s); s.on("close", () => sockets.delete(s)); });
  const stop = () => new Promise((resolve) => { server.close(resolve); for (const s of sockets) s.destroy(); });
  return new Promise((resolve) => server.listen(port, "127.0.0.1", () => resolve({ server, stop, requests, get bytes() { return served.bytes; } })));
}

// The runner's screens, each into a file of its own in `workDir`: the one
// after `polls` polls with these settings, as a PNG data URL, in Dutch, as
// the Dutch browser contexts show the page.
export function headlessShooter(headlessRunner, workDir) {
  let shotCount = 0;
  return (settings, polls, keys = []) => {
    const file = path.join(workDir, `shot-${shotCount++}.png`);
    const script = keys.map((k) => `key ${k}\npolls 1\n`).join("") + `polls ${polls}\nshot ${file}\n`;
    const args = Object.entries(settings).flatMap(([n, v]) => [`--${n}`, v]);
    execFileSync(headlessRunner, [...args, "-"], { input: script, encoding: "utf8", timeout: 60000, env: dutch });
    return "data:image/png;base64," + fs.readFileSync(file).toString("base64");
  };
}

// Differing pixels between the page's canvas and a picture (a PNG data URL,
// or another canvas's pixels kept by `keepCanvas`): "" when none.
export async function canvasDifference(page, picture) {
  return page.evaluate(async (p) => {
    let expected;
    if (typeof p === "string") {
      const image = new Image();
      image.src = p;
      await image.decode();
      const c = new OffscreenCanvas(640, 480).getContext("2d");
      c.drawImage(image, 0, 0);
      expected = c.getImageData(0, 0, 640, 480).data;
    } else {
      expected = Uint8ClampedArray.from(atob(p.rgba), (ch) => ch.charCodeAt(0));
    }
    const actual = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
    let count = 0, first = -1;
    for (let i = 0; i < actual.length; i += 4) {
      if (actual[i] !== expected[i] || actual[i + 1] !== expected[i + 1] || actual[i + 2] !== expected[i + 2]) {
        if (first < 0) first = i / 4;
        count++;
      }
    }
    return count === 0 ? "" : `${count} pixels differ, the first at (${first % 640}, ${Math.floor(first / 640)})`;
  }, picture);
}
export function keepCanvas(page) {
  return page.evaluate(() => {
    const d = document.getElementById("screen").getContext("2d").getImageData(0, 0, 640, 480).data;
    let s = "";
    for (let i = 0; i < d.length; i += 8192) s += String.fromCharCode(...d.subarray(i, i + 8192));
    return { rgba: btoa(s) };
  });
}
