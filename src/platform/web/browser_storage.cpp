#include "platform/web/browser_storage.h"

#include <emscripten.h>

#include <cstdint>

namespace cf::web {

namespace {

// The state of the writes lives on the page's module object, beside its file system.
// `ready` is the callback's index in the function table, as a number.
EM_JS(void, js_mount_storage, (const char* dir, std::uintptr_t ready, void* arg), {
  var path = UTF8ToString(dir);
  Module.callfloorStorage = {path : path, writing : false, again : false, writes : 0};
  try {
    FS.mkdir(path);
  } catch (e) {
    // there already
  }
  FS.mount(IDBFS, {}, path);
  FS.syncfs(
      true, function(err) {
        if (err) console.error("callfloor: the browser's storage could not be read: " + err);
        dynCall("vi", ready, [arg]);
      });
});

EM_JS(void, js_write_back_storage, (), {
  var s = Module.callfloorStorage;
  if (!s) return;
  if (s.writing) {
    s.again = true;
    return;
  }
  s.writing = true;
  var write = function() {
    s.again = false;
    FS.syncfs(
        false, function(err) {
          if (err)
            console.error("callfloor: the browser's storage could not be written: " + err);
          else
            s.writes++;
          if (s.again) {
            write();
          } else {
            s.writing = false;
          }
        });
  };
  write();
});

}  // namespace

void mount_storage(void (*ready)(void*), void* arg) {
  js_mount_storage(kStorageDir, reinterpret_cast<std::uintptr_t>(ready), arg);
}

void write_back_storage() { js_write_back_storage(); }

}  // namespace cf::web
