#pragma once
// The page's files in the browser's own storage: one folder of the page's file system kept in
// IndexedDB. It is filled from the browser when the page starts, and written back after every
// file the game writes there, so a reload finds what was saved.

namespace cf::web {

// The folder of the saved game and the comfort settings.
inline constexpr const char* kStorageDir = "/callfloor";

// Mounts the folder and fills it from the browser's storage, then calls ready(arg) once it is
// there. It returns at once: the browser fills the folder while the page goes on starting up.
// Where nothing can be kept (no IndexedDB, storage blocked) the folder stays in memory, the game
// starts all the same and the page is told why. A write that fails later calls failed(arg, why).
void mount_storage(void (*ready)(void* arg), void* arg, void (*failed)(void* arg, const char* why));

// Writes the folder back to the browser's storage, in the background. One asked for while
// another is still writing runs once that one ends, so the last file written always arrives; a
// write that fails (the quota full) is said, and the next one writes everything again.
void write_back_storage();

}  // namespace cf::web
