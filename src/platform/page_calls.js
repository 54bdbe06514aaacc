// What the browser build's platform files ask of the page (linked with --js-library).
mergeInto(LibraryManager.library, {
  // The events come while the page can still write: visibility lost (another app, a closed tab, a locked
  // screen) and the page being put away. The browser may stop the page right after either, so the pause is
  // not left for the next frame, whose timer a hidden page may never run.
  mirabeck_watch_page_leaving: function () {
    const leave = () => Module["_mirabeck_page_leaving"]();
    document.addEventListener("visibilitychange", () => {
      if (document.visibilityState === "hidden") {
        leave();
      }
    });
    window.addEventListener("pagehide", leave);
  },

  // A new tab, which knows nothing of the game's page: the game goes on where the child left it.
  mirabeck_open_in_new_tab: function (url) {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  },

  // The share sheet when the browser can share files (tablets and phones), else a download. The bytes are
  // copied out of the game's file system: the saved file stays where the game keeps it.
  mirabeck_offer_picture: function (path) {
    const name = UTF8ToString(path);
    const file = new File([FS.readFile(name)], name.split("/").pop(), { type: "image/png" });
    const download = () => {
      const link = document.createElement("a");
      link.href = URL.createObjectURL(file);
      link.download = file.name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    };
    if (navigator.canShare && navigator.canShare({ files: [file] })) {
      navigator.share({ files: [file] }).catch((error) => {
        if (error.name !== "AbortError") {
          download();
        }
      });
    } else {
      download();
    }
  },
});
