// Runs inside the game's module before it starts: the folders the game is given, its saves loaded from
// IndexedDB before main() and written back after every change.
Module.arguments = ["--assets", "/assets", "--data-dir", "/data", "--pictures-dir", "/pictures"];
Module.preRun = (Module.preRun || []).concat(() => {
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("saves");
  FS.syncfs(true, (error) => {
    if (error) {
      console.error("the saves could not be read: " + error);
    }
    removeRunDependency("saves");
  });

  // The game saves by writing a new file, syncing it and renaming it over the old one, or by deleting one:
  // after each, IndexedDB is brought up to date once the game's frame has run.
  let writing = false;
  let again = false;
  let queued = false;
  Module.savesWritten = 0;
  const persist = () => {
    queued = false;
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) {
        console.error("the saves could not be written: " + error);
      } else {
        Module.savesWritten++;
      }
      if (again) {
        again = false;
        persist();
      }
    });
  };
  const changed = (path) => {
    if (!queued && String(path).startsWith("/data/")) {
      queued = true;
      queueMicrotask(persist);
    }
  };
  Module.savesChanged = changed;
  for (const name of ["rename", "unlink", "rmdir"]) {
    const original = FS[name];
    FS[name] = function (path, ...rest) {
      const result = original.call(FS, path, ...rest);
      changed(rest.length > 0 ? rest[0] : path);
      return result;
    };
  }

  // A child's pictures are kept through the browser's clean-ups when it allows it.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((kept) => {
      Module.storagePersistent = kept;
    });
  }
});
