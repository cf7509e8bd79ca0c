// The page's side of the module: where standard output goes, the storage's transaction
// handling and the page's state for its tests.

// Standard output is the autoplay transcript: each line goes to the console and to the
// transcript element, as the executable prints it on its standard output.
Module['print'] = function(text) {
  console.log(text);
  if (Module['transcript']) Module['transcript'].textContent += text + '\n';
};
Module['printErr'] = function(text) {
  console.error(text);
};

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  // The storage is written in one transaction per write, applied whole or not at all: a
  // failed request or a full quota aborts the whole transaction (so no part of a write is
  // kept) and is reported once to the caller, which the file system's own version does
  // not always do.
  var syncfs = IDBFS.syncfs;
  // When the last write that the storage applied listed the folder (none yet).
  var listed = Infinity;
  var write = function(src, dst, callback) {
    var create = [], remove = [];
    Object.keys(src.entries).forEach(function(key) {
      var e = src.entries[key], e2 = dst.entries[key];
      // A file's time has milliseconds only: one replaced again within the millisecond
      // the last write listed the folder keeps its time, so it is written again.
      var time = e['timestamp'].getTime();
      if (!e2 || time != e2['timestamp'].getTime() || (dst.type === 'remote' && time >= listed)) create.push(key);
    });
    Object.keys(dst.entries).forEach(function(key) {
      if (!src.entries[key]) remove.push(key);
    });
    if (!create.length && !remove.length) return callback(null);
    var db = src.type === 'remote' ? src.db : dst.db;
    var transaction;
    try {
      transaction = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite');
    } catch (error) {
      return callback(error);
    }
    var store = transaction.objectStore(IDBFS.DB_STORE_NAME);
    var finished = false;
    function finish(error) {
      if (finished) return;
      finished = true;
      callback(error);
    }
    function fail(error) {
      try { transaction.abort(); } catch (ignored) {}
      finish(error || new Error('the storage refused a write'));
    }
    function step(error) { if (error) fail(error); }
    transaction.onerror = function(event) { event.preventDefault(); fail(event.target && event.target.error); };
    transaction.onabort = function() { finish(transaction.error || new Error('the storage write was abandoned')); };
    transaction.oncomplete = function() { finish(null); };
    create.sort().forEach(function(path) {
      if (dst.type === 'local') {
        IDBFS.loadRemoteEntry(store, path, function(err, entry) {
          if (err) return fail(err);
          IDBFS.storeLocalEntry(path, entry, step);
        });
      } else {
        IDBFS.loadLocalEntry(path, function(err, entry) {
          if (err) return fail(err);
          IDBFS.storeRemoteEntry(store, path, entry, step);
        });
      }
    });
    remove.sort().reverse().forEach(function(path) {
      if (dst.type === 'local') IDBFS.removeLocalEntry(path, step);
      else IDBFS.removeRemoteEntry(store, path, step);
    });
  };
  IDBFS.reconcile = write;
  // A write lists the folder and reads its files in one go, in the same moment it hands
  // them to its transaction. The file system's own version lists the folder first and
  // reads the files after the storage has answered, frames later: a file listed then and
  // committed again meanwhile went with its new bytes, and the other files of that commit
  // waited for the next write, so the storage held a mix of two commits in between.
  // window.quorvel.storageHook(go), when a test sets it, is called before the folder is
  // listed; the write goes on when go() is called (a test's slow or stopped storage).
  IDBFS.syncfs = function(mount, populate, callback) {
    if (populate) return syncfs(mount, populate, callback);
    IDBFS.getRemoteSet(mount, function(error, remote) {
      if (error) return callback(error);
      var go = function() {
        var listing = Date.now();
        IDBFS.getLocalSet(mount, function(error, local) {
          if (error) return callback(error);
          write(local, remote, function(error) {
            if (!error) listed = listing;
            callback(error);
          });
        });
      };
      var hook = window['quorvel'] && window['quorvel']['storageHook'];
      if (hook) hook(go);
      else go();
    });
  };
});

// What a page's test may ask of the running game (see PageMain.cpp): where an object is
// on the canvas in the page's pixels, the text it shows, the texts its fonts cannot draw, the story node it is at, and to play on from a
// held frame.
(function() {
  var page = window['quorvel'] = window['quorvel'] || {};
  page['locate'] = function(name) {
    var text = stringToNewUTF8(name);
    var answer = UTF8ToString(Module['_quorvel_page_locate'](text));
    _free(text);
    if (!answer) return null;
    var ratio = window.devicePixelRatio || 1;
    var box = Module['canvas'].getBoundingClientRect();
    var parts = answer.split(' ');
    return { x: box.left + Number(parts[0]) / ratio, y: box.top + Number(parts[1]) / ratio };
  };
  page['node'] = function() { return Module['_quorvel_page_node'](); };
  page['undrawable'] = function() {
    return UTF8ToString(Module['_quorvel_page_undrawable']()).split('\n').filter(Boolean);
  };
  page['text'] = function(name) {
    var text = stringToNewUTF8(name);
    var answer = UTF8ToString(Module['_quorvel_page_text'](text));
    _free(text);
    return answer;
  };
  page['play'] = function() { Module['_quorvel_page_play'](); };
})();
window['quorvel']['timeFrames'] = function(count) { return Module['_quorvel_page_time_frames'](count); };
