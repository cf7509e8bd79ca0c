// What the storage tests run inside the page before its own scripts (through
// evaluateOnNewDocument, so it must stand alone): it watches the save folder and the
// browser's storage, and disturbs the storage's writes as a test asks.
//
// - Every animation frame it reads the save folder (/persistent/save in the page's file
//   system) and reports a new state as "probe state DIGEST". The game commits only
//   inside its own frames, so these are the states the save had between commits.
// - Before each write to the storage (window.quorvel.storageHook) it reads what the
//   storage holds ("probe stored DIGEST"), then lets the write go on, after
//   options.delayMs (a slow storage) or, with options.holdWrites, when the test calls
//   window.storageProbe.release(). While window.storageProbe.full is true, every request
//   to write the storage is refused as a full quota refuses it; options.full set to
//   "until-told" starts it full and lifts the limit once the autoplay's transcript shows
//   the message the player was told ("== message: ...").
// - The chapter's end is the first commit that spans several files (its journal,
//   ".journal", is written first and removed last). options.stop stops the page, by
//   never returning (the test then crashes it), right after the k-th file replaced or
//   removed in that commit ({ at: "file", k }), after the k-th request of the storage
//   write that follows it ({ at: "request", k }), or once that write is applied
//   ({ at: "written" }). With a stop, writes wait until that commit is over, so the
//   write after it carries the whole folder, alike in every run. That write reports
//   "probe before D" (the storage as it begins), "probe after D" (the save folder it
//   carries) and its number of requests.
export function storageProbe(options) {
  const folder = '/persistent/save';
  const report = (kind, value) => console.debug(`probe ${kind} ${value}`);
  // The bytes as a text of char codes 0-255, whatever kind of array holds them.
  const text = (contents) => {
    const bytes = ArrayBuffer.isView(contents) ? new Uint8Array(contents.buffer, contents.byteOffset, contents.byteLength)
                                               : Uint8Array.from(contents);
    let all = '';
    for (let i = 0; i < bytes.length; i += 8192) all += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return all;
  };
  // The files' names, then a digest of their names and bytes.
  const digest = (files) => {
    const names = Object.keys(files).sort();
    const all = names.map((name) => `${name}\u0000${files[name]}`).join('\u0001');
    let hash = 0x811c9dc5;
    for (let i = 0; i < all.length; ++i) hash = Math.imul(hash ^ all.charCodeAt(i), 0x01000193) >>> 0;
    return `${names.join(',')}#${all.length}:${hash.toString(16)}`;
  };
  const memory = () => {
    const FS = window.Module && window.Module.FS;
    const files = {};
    if (!FS) return files;
    let names = [];
    try { names = FS.readdir(folder); } catch (error) { return files; }
    for (const name of names) {
      const path = `${folder}/${name}`;
      if (name !== '.' && name !== '..' && FS.isFile(FS.stat(path).mode)) files[name] = text(FS.readFile(path));
    }
    return files;
  };
  // The save folder's files as the storage holds them, read through a connection of our own.
  const stored = () => new Promise((resolve, reject) => {
    const open = indexedDB.open('/persistent');
    open.onupgradeneeded = () => open.transaction.abort();
    open.onerror = (event) => { event.preventDefault(); resolve({}); };
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('FILE_DATA')) { db.close(); resolve({}); return; }
      const transaction = db.transaction(['FILE_DATA'], 'readonly');
      const files = {};
      const cursor = transaction.objectStore('FILE_DATA').openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return;
        const key = String(at.key);
        if (key.startsWith(`${folder}/`) && at.value.contents) files[key.slice(folder.length + 1)] = text(at.value.contents);
        at.continue();
      };
      transaction.oncomplete = () => { db.close(); resolve(files); };
      transaction.onerror = () => { db.close(); reject(transaction.error); };
    };
  });
  const stop = options.stop || null;
  const halt = (where) => {
    report('stopped', where);
    for (;;) { /* the page stops here until the test crashes it */ }
  };

  const probe = window.storageProbe = {
    digest, memory, stored,
    storedDigest: async () => digest(await stored()),
    full: options.full === 'until-told',
    held: [],
    release() {
      options.holdWrites = false;
      for (const go of probe.held.splice(0)) go();
    },
  };

  // While a write meets the full storage, frames wait for its failure to be told, as if
  // the storage answered at once (the autoplay would otherwise finish first).
  let framesWait = false;
  const waitingFrames = [];
  const requestFrame = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => requestFrame((time) => {
    if (framesWait) waitingFrames.push(callback);
    else callback(time);
  });
  const resumeFrames = () => {
    framesWait = false;
    for (const callback of waitingFrames.splice(0)) requestFrame(callback);
  };

  let last = null;
  const watch = () => {
    requestAnimationFrame(watch);
    const transcript = document.getElementById('transcript');
    if (probe.full && options.full === 'until-told' && transcript && transcript.textContent.includes('== message: ')) {
      probe.full = false;
      report('lifted', 'the storage takes writes again');
    }
    if (!(window.Module && window.Module.FS)) return;
    const state = digest(memory());
    if (state !== last) report('state', state);
    last = state;
  };
  requestAnimationFrame(watch);

  // The chapter's end in the save folder: its file operations, counted.
  let journals = 0, ended = false, operations = 0, endedHook = () => {};
  const wrapFileSystem = () => {
    const FS = window.Module && window.Module.FS;
    if (!FS || !FS.rename) return false;
    const rename = FS.rename, unlink = FS.unlink;
    const counted = (path, run) => {
      const inCommit = journals === 1 && !ended && String(path).startsWith(`${folder}/`);
      const result = run();
      if (inCommit) {
        ++operations;
        if (path === `${folder}/.journal` && run.removes) {
          ended = true;
          report('operations', operations);
          setTimeout(() => endedHook(), 0);
        }
        if (stop && stop.at === 'file' && operations === stop.k) halt(`after file operation ${operations}`);
      }
      return result;
    };
    FS.rename = function(from, to) {
      if (to === `${folder}/.journal`) ++journals;
      return counted(to, () => rename.call(FS, from, to));
    };
    FS.unlink = function(path) {
      const run = () => unlink.call(FS, path);
      run.removes = true;
      return counted(path, run);
    };
    return true;
  };
  const wrapping = setInterval(() => { if (wrapFileSystem()) clearInterval(wrapping); }, 1);

  // The storage's requests, counted in the write that follows the chapter's end.
  let counting = false, requests = 0;
  for (const method of ['put', 'delete']) {
    const real = IDBObjectStore.prototype[method];
    IDBObjectStore.prototype[method] = function(...args) {
      if (probe.full && this.transaction.mode === 'readwrite') {
        this.transaction.addEventListener('abort', () => setTimeout(resumeFrames, 0));
        throw new DOMException('the storage is full', 'QuotaExceededError');
      }
      if (counting) {
        if (stop && stop.at === 'request' && requests === stop.k) halt(`after request ${requests}`);
        if (requests++ === 0 && stop && stop.at === 'written') {
          this.transaction.addEventListener('complete', () => halt('after the write'));
        }
      }
      return real.apply(this, args);
    };
  }

  // With a stop asked for, every write waits until the chapter's end is committed, so the
  // write that follows it carries the whole save folder, the same in every run.
  let target = false;
  const waiting = [];
  endedHook = () => { for (const go of waiting.splice(0)) go(); };
  window.quorvel = window.quorvel || {};
  window.quorvel.storageHook = (go) => {
    if (probe.full) framesWait = true;
    stored().then((files) => {
      report('stored', digest(files));
      const proceed = () => {
        const isTarget = stop && !target && ended;
        if (isTarget) {
          target = true;
          report('before', digest(files));
          report('after', digest(memory()));
          counting = true;
        }
        go();
        if (isTarget) {
          counting = false;
          report('requests', requests);
        }
      };
      if (stop && !ended) {
        waiting.push(proceed);
      } else if (options.holdWrites) {
        report('waiting', probe.held.length + 1);
        probe.held.push(proceed);
      } else {
        setTimeout(proceed, options.delayMs || 0);
      }
    });
  };
}
