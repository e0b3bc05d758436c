// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// Settings from the page's address: ?vc=0.6&view=2d&standpunt=bewegend&...
// (the names of zeltravdos --help), handed to the program, which reaches
// them with its own keys; a refused one is shown here. The button copies
// the address of the settings on the screen now. Loaded after page.js,
// before zeltravdos.js.
"use strict";

(() => {
  // The page's texts of this file, in one table.
  const texts = {
    copyButton: "Adres kopiëren",
    copyTitle: "het adres van de instellingen op het scherm: opent deze les zo",
    copied: "Adres gekopieerd: ",
    copyYourself: "Kopieer dit adres: ",
    refused: (name, value, what, allowed) =>
      `Het adres vraagt ${name}=${value}, maar ${what} kan alleen ${allowed} zijn. ` +
      "De pagina begint met de standaardinstellingen.",
    what: {
      vc: "v/c", slowlite: "SlowLite (de afspeeltraagheid)", yarg: "de hoek van de y-as", ymod: "de lengte van de y-as",
      standpunt: "het standpunt", view: "de view", lorentz: "Lorentz", spoor: "het spoor",
      direct: "het overslaan van de startpagina's",
    },
    allowed: {
      vc: "-0.90 tot 0.90 in stappen van 0.05", slowlite: "een van ", yarg: "-357 tot 357 in stappen van 3",
      ymod: "een van ", standpunt: "rust of bewegend", view: "3d of 2d", lorentz: "0 of 1", spoor: "0 of 1",
      direct: "0 of 1",
    },
  };

  Module.startSettings = Array.from(new URLSearchParams(location.search).entries());

  const app = document.getElementById("app");
  const message = document.createElement("p");
  message.id = "settings-message";
  message.setAttribute("role", "alert");
  message.hidden = true;
  app.insertBefore(message, document.getElementById("stage"));
  Module.settingsRefused = (name, value, values) => {
    const allowed = texts.allowed[name] + (values ? values.split(", ").join(", ") : "");
    message.textContent = texts.refused(name, value, texts.what[name], allowed);
    message.hidden = false;
    zeltravPage.layOut();
  };

  const button = document.createElement("button");
  button.type = "button";
  button.id = "copy-address";
  button.title = texts.copyTitle;
  button.textContent = texts.copyButton;
  button.addEventListener("mousedown", (event) => event.preventDefault());
  document.getElementById("page-buttons").append(button);
  const status = document.createElement("p");
  status.id = "settings-status";
  status.setAttribute("role", "status");
  document.getElementById("page-buttons").after(status);

  // The page's own address (a sub-path too), with the settings as its query.
  function address() {
    if (Module._zeltravdos_settings_query) Module._zeltravdos_settings_query();
    const query = Module.settingsQuery || "";
    return location.origin + location.pathname + (query ? "?" + query : "");
  }
  button.addEventListener("click", async () => {
    const url = address();
    status.dataset.address = url;
    try {
      await navigator.clipboard.writeText(url);
      status.textContent = texts.copied + url;
    } catch (e) {
      // No clipboard (a page over plain HTTP): the address to copy by hand, selected.
      status.textContent = texts.copyYourself + url;
      const range = document.createRange();
      range.selectNodeContents(status);
      getSelection().removeAllRanges();
      getSelection().addRange(range);
    }
  });
})();
