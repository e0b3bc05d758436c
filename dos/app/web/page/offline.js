// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// The service worker beside the page keeps every file of it for use without
// a network; its scope is the page's folder, wherever that is. It is
// registered once the program runs, so that what the page loaded is in the
// browser's HTTP cache for the worker to take. Each later visit online asks
// at once for a newer build's worker (the first has just fetched it).

export function keepOffline() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js")
    .then((registration) => (registration.active ? registration.update() : undefined))
    .catch(() => {});  // offline, or no worker: the page runs as it is
}
