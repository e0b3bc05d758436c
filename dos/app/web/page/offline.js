// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The service worker beside the page keeps every file of it for use without
// a network; its scope is the page's folder, wherever that is. Each visit
// online asks at once for a newer build's worker.

if ("serviceWorker" in navigator) {
  window.addEventListener("load", () => {
    navigator.serviceWorker.register("sw.js")
      .then((registration) => registration.update())
      .catch(() => {});  // offline, or no worker: the page runs as it is
  });
}
