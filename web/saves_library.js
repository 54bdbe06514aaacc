// The page's fsync: the file is whole in the page's memory, and IndexedDB is brought up to date right
// after the frame (game_page.js). The toolchain's own fsync makes the game sleep until IndexedDB has it;
// the pause-and-save the page runs while the game waits between frames must not sleep.
mergeInto(LibraryManager.library, {
  fd_sync__deps: ["$SYSCALLS", "$FS"],
  fd_sync__sig: "ii",
  fd_sync: function (fd) {
    try {
      Module["savesChanged"](SYSCALLS.getStreamFromFD(fd).path);
      return 0;
    } catch (error) {
      if (!(error instanceof FS.ErrnoError)) {
        throw error;
      }
      return error.errno;
    }
  },
});
