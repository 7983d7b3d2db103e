#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <cstdint>

namespace cf::web {

namespace {

// The state of the writes lives on the page's module object, beside its file system.
// `ready` is the callback's index in the function table, as a number. The page hears how the
// storage stands through Module.onStorage(state, why): "kept", "none" (nothing can be kept: no
// IndexedDB, or the browser blocks it), "full" (a write failed; the next one tries again).
// `failed` is the callback's index of the game's own word on a failed write.
EM_JS(void, js_mount_storage, (const char* dir, std::uintptr_t ready, void* arg, std::uintptr_t failed), {
  var path = UTF8ToString(dir);
  var s = {
    path : path,
    writing : false,
    again : false,
    writes : 0,
    failures : 0,
    state : "kept",
    why : "",
    asked_persist : false
  };
  Module.callfloorStorage = s;
  s.say = function(state, why) {
    s.state = state;
    s.why = why;
    if (Module.onStorage) Module.onStorage(state, why);
  };
  s.failed = function(why) {
    var text = stringToNewUTF8(why);
    dynCall("vii", failed, [ arg, text ]);
    _free(text);
  };
  try {
    FS.mkdir(path);
  } catch (e) {
    // there already
  }
  var started = false;
  var start = function() {
    if (started) return;
    started = true;
    dynCall("vi", ready, [arg]);
  };
  // Without IndexedDB, or with the browser's storage blocked, the folder stays in the page's memory:
  // the game plays, and the page says that nothing will be kept.
  var unkept = function(why) {
    console.warn("callfloor: nothing will be kept: " + why);
    s.say("none", why);
    start();
  };
  var idb = null;
  try {
    idb = typeof indexedDB != "undefined" ? indexedDB : null;
  } catch (e) {
    idb = null;  // a browser that blocks storage may throw on the very name
  }
  if (!idb) return unkept("this browser gives the page no storage");
  // IndexedDB's writes end in an abort when the disk or the page's quota is full, which the file
  // system's own write never hears of: its transactions report an abort as a failure here.
  var reconcile = IDBFS.reconcile;
  IDBFS.reconcile = function(src, dst, callback) {
    var db = src.type == "remote" ? src.db : dst.db;
    if (!db) return reconcile.call(IDBFS, src, dst, callback);
    var answered = false;
    var once = function(err) {
      if (answered) return;
      answered = true;
      callback(err);
    };
    var open = db.transaction;
    db.transaction = function() {
      var t = open.apply(db, arguments);
      t.addEventListener(
          "abort", function() { once(t.error || new Error("the write was refused")); });
      return t;
    };
    try {
      reconcile.call(IDBFS, src, dst, once);
    } finally {
      db.transaction = open;
    }
  };
  try {
    FS.mount(IDBFS, {}, path);
  } catch (e) {
    return unkept("the browser's storage cannot be used (" + e + ")");
  }
  try {
    FS.syncfs(
        true, function(err) {
          if (err) {
            try {
              FS.unmount(path);
              FS.mkdir(path);
            } catch (e) {
              // the folder stays as it is, in memory
            }
            // The player reads why in words; the browser's own detail goes to the console.
            console.warn("callfloor: the storage could not be read: " + (err.message || err));
            return unkept("the browser blocks this page's storage");
          }
          start();
        });
  } catch (e) {
    unkept("the browser's storage cannot be read (" + e + ")");
  }
});

EM_JS(void, js_write_back_storage, (), {
  var s = Module.callfloorStorage;
  if (!s || s.state == "none") return;
  if (s.writing) {
    s.again = true;
    return;
  }
  s.writing = true;
  var write = function() {
    s.again = false;
    try {
      FS.syncfs(false, written);
    } catch (e) {
      written(e);
    }
  };
  var written = function(err) {
    if (err) {
      var why = "" + (err.name || err.message || err);
      console.error("callfloor: the browser's storage could not be written: " + why);
      s.failures++;
      s.say("full", why);
      s.failed(why);
    } else {
      s.writes++;
      if (s.state != "kept") s.say("kept", "");
      // The first save kept: ask the browser not to clear the page's storage when space runs low.
      if (!s.asked_persist && navigator.storage && navigator.storage.persist) {
        s.asked_persist = true;
        navigator.storage.persist().then(
            function(granted) { s.persisted = granted; }, function(){});
      }
    }
    if (s.again) {
      write();
    } else {
      s.writing = false;
    }
  };
  write();
});

}  // namespace

void mount_storage(void (*ready)(void*), void* arg, void (*failed)(void*, const char*)) {
  js_mount_storage(kStorageDir, reinterpret_cast<std::uintptr_t>(ready), arg,
                   reinterpret_cast<std::uintptr_t>(failed));
}

void write_back_storage() { js_write_back_storage(); }

}  // namespace cf::web
