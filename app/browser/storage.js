// The game's data folder in the browser: a folder of the virtual file system kept in IndexedDB.
// It is loaded before the game starts, and every change to it (a save file renamed into place, a
// preference store commit, a removal) is written back as soon as the change's task is over, so a
// closed tab loses nothing that was saved. Writers on worker threads reach the file system through
// the main thread, so watching the main thread's file calls sees every change.
var zvStorage = {
  // Where the engine's paths put the persistent folder for the page's $HOME.
  folder: '/home/web_user/.local/share/zorbvimo',
  dirty: false,
  running: false,
  syncs: 0,      // write-backs finished (the tests wait on this)
  failures: 0,
  retries: 0,
  ENOENT: 44,    // emscripten's errno numbering

  inFolder: function (path) {
    return typeof path === 'string' &&
      (path === zvStorage.folder || path.indexOf(zvStorage.folder + '/') === 0);
  },

  changed: function () {
    if (zvStorage.dirty) return;
    zvStorage.dirty = true;
    setTimeout(zvStorage.writeBack, 0);
  },

  writeBack: function () {
    if (zvStorage.running || !zvStorage.dirty) return;
    zvStorage.dirty = false;
    zvStorage.running = true;
    FS.syncfs(false, function (error) {
      zvStorage.running = false;
      if (error && error.errno === zvStorage.ENOENT && zvStorage.retries < 20) {
        // A file went away between the listing and the copy (a temporary renamed into place, a
        // finished journal): the folder changed under the write-back, so it is simply run again.
        zvStorage.retries++;
        zvStorage.dirty = true;
      } else if (error) {
        zvStorage.failures++;
        console.error('[storage] Could not write the data folder to IndexedDB: ' + error);
      } else {
        zvStorage.retries = 0;
        zvStorage.syncs++;
      }
      if (zvStorage.dirty) setTimeout(zvStorage.writeBack, 0);
    });
  },

  // True when nothing is waiting to be written back.
  idle: function () {
    return !zvStorage.dirty && !zvStorage.running;
  },

  watch: function () {
    var wrap = function (name, pathOf) {
      var original = FS[name];
      FS[name] = function () {
        var result = original.apply(FS, arguments);
        if (zvStorage.inFolder(pathOf.apply(null, arguments))) zvStorage.changed();
        return result;
      };
    };
    var first = function (path) { return path; };
    wrap('write', function (stream) { return stream.path; });
    wrap('truncate', function (path) { return typeof path === 'string' ? path : ''; });
    wrap('ftruncate', function (fd) { var s = FS.getStream(fd); return s ? s.path : ''; });
    wrap('rename', function (from, to) { return zvStorage.inFolder(from) ? from : to; });
    wrap('unlink', first);
    wrap('rmdir', first);
    wrap('mkdir', first);
  },
};

Module['zvStorage'] = zvStorage;
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdirTree(zvStorage.folder);
  FS.mount(IDBFS, {}, zvStorage.folder);
  addRunDependency('zv-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('[storage] Could not read the data folder from IndexedDB: ' + error);
    zvStorage.watch();
    removeRunDependency('zv-storage');
  });
});
