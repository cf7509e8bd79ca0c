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
  IDBFS.reconcile = function(src, dst, callback) {
    var create = [], remove = [];
    Object.keys(src.entries).forEach(function(key) {
      var e = src.entries[key], e2 = dst.entries[key];
      if (!e2 || e['timestamp'].getTime() != e2['timestamp'].getTime()) create.push(key);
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
