// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The page's offline copy, with the page served from a sub-path: its
// service worker keeps every file of the folder, each asked of the server
// once on the first visit (what the page loaded taken from the browser's
// HTTP cache); with the server gone the page loads, animates and opens a
// lesson's address; a new version is taken on the next visit online and
// kept for use offline. Prints what the worker keeps.

import fs from "node:fs";
import path from "node:path";

import { check, openTestPage, waitUntil } from "./harness.mjs";
import { canvasDifference, headlessShooter, keepCanvas, listen, subPath } from "./sub_path.mjs";

const openPage = openTestPage;
const held = (page, frame) => waitUntil(page, `the hold at frame ${frame}`, (n) => globalThis.zeltravTest.held === n, frame);

// What the worker keeps: {files, bytes, names} of this folder's cache.
function cached(page) {
  return page.evaluate(async () => {
    const names = await caches.keys();
    let files = 0, bytes = 0;
    const sizes = {};
    for (const name of names) {
      const cache = await caches.open(name);
      for (const request of await cache.keys()) {
        const size = (await (await cache.match(request)).arrayBuffer()).byteLength;
        files++;
        bytes += size;
        sizes[new URL(request.url).pathname] = size;
      }
    }
    return { names, files, bytes, sizes };
  });
}

export default async function offline({ browser, pageDir, headlessRunner, workDir }) {
  let server = await listen(pageDir, 0);
  const port = server.server.address().port;
  const base = `http://127.0.0.1:${port}${subPath}`;
  const headlessShot = headlessShooter(headlessRunner, workDir);
  const context = await browser.newContext({ locale: "nl-NL", viewport: { width: 1280, height: 800 } });
  const { page, errors } = await openPage(context, base, { clockMs: 43200000, fast: 0 });
  await waitUntil(page, "the service worker in control", () => navigator.serviceWorker.controller !== null);
  const files = fs.readFileSync(path.join(pageDir, "sw.js"), "utf8").match(/\["[^"]*", "[0-9a-f]{64}"\]/g).length;
  const online = await cached(page);
  check("the worker keeps every file of the page in one cache", online.files === files && online.names.length === 1,
        JSON.stringify(online));
  const listed = fs.readdirSync(pageDir, { recursive: true })
    .filter((f) => f !== "sw.js" && fs.statSync(path.join(pageDir, f)).isFile()).sort();
  check("its list is every file of the folder", listed.every((f) => (subPath + f) in online.sizes), listed.join(" "));
  const twice = [...server.requests].filter(([, n]) => n > 1);
  const folderBytes = listed.reduce((sum, f) => sum + fs.statSync(path.join(pageDir, f)).size, 0);
  const workerBytes = fs.statSync(path.join(pageDir, "sw.js")).size;
  check("the first visit fetches each file once, the worker taking what the page loaded",
        twice.length === 0 && server.bytes <= folderBytes + workerBytes,
        `${server.bytes} bytes sent for a folder of ${folderBytes} and the worker's ${workerBytes}; ` +
        JSON.stringify([...server.requests]));
  console.log(`the service worker keeps ${online.files} files, ${online.bytes} bytes:`);
  for (const [name, size] of Object.entries(online.sizes)) console.log(`  ${size}\t${name}`);

  // No server at all: the page from the cache, with its settings, and it animates.
  await server.stop();
  await page.goto(`${base}?direct=1&vc=0.6`);
  await waitUntil(page, "frames drawn offline", () => globalThis.zeltravTest && globalThis.zeltravTest.frames > 60);
  const a = await keepCanvas(page);
  const framesBefore = await page.evaluate(() => globalThis.zeltravTest.frames);
  await waitUntil(page, "more frames offline", (n) => globalThis.zeltravTest.frames > n + 60, framesBefore);
  check("offline, the page loads and animates", (await canvasDifference(page, a)) !== "");
  const { page: lesson, errors: lessonErrors } = await openPage(context, `${base}?direct=1&vc=0.6`,
                                                                { clockMs: 43200000, fast: 1, holdAt: 700 });
  await held(lesson, 700);
  const diff = await canvasDifference(lesson, headlessShot({ direct: "1", vc: "0.6" }, 701));
  check("offline, a lesson's address shows its picture", diff === "" && lessonErrors.length === 0, diff + lessonErrors.join("; "));
  await lesson.close();

  // A new build online: the next visit shows it, and its cache replaces the old one.
  server = await listen(pageDir, port, "new-build");
  await page.reload();
  await waitUntil(page, "the new version's page", () => document.getElementById("app").dataset.version === "new-build");
  await waitUntil(page, "the new version's cache alone", () => {
    caches.keys().then((names) => { globalThis.cacheNames = names; });
    const names = globalThis.cacheNames || [];
    return names.length === 1 && names[0].endsWith(" new-build");
  });
  await server.stop();
  await page.reload();
  await waitUntil(page, "the new version offline", () => document.getElementById("app").dataset.version === "new-build" &&
    globalThis.zeltravTest && globalThis.zeltravTest.frames > 10);
  check("the new version is kept for offline use", true);
  check("no page errors offline", errors.length === 0, errors.join("; "));
  await context.close();
}
