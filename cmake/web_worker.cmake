# Writes the page's service worker (OUT) from its source (IN): the files it keeps for playing
# offline, and a version that is the hash of all of them in the build folder (DIR), so a build
# that changes any file names a new cache and the worker drops the old one.
# cmake -DIN=web/sw.js -DOUT=BUILD/sw.js -DDIR=BUILD -P cmake/web_worker.cmake
set(kept index.html callfloor.js callfloor.wasm manifest.webmanifest icons/callfloor-16.png
         icons/callfloor-32.png icons/callfloor-192.png icons/callfloor-512.png)
set(hashes "")
set(files "'./'")
foreach(name IN LISTS kept)
  if(NOT EXISTS "${DIR}/${name}")
    message(FATAL_ERROR "web_worker.cmake: ${DIR}/${name} is missing")
  endif()
  file(SHA256 "${DIR}/${name}" hash)
  string(APPEND hashes "${hash}")
  string(APPEND files ", '${name}'")
endforeach()
string(SHA256 version "${hashes}")
string(SUBSTRING "${version}" 0 16 CALLFLOOR_BUILD)
set(CALLFLOOR_FILES "${files}")
configure_file("${IN}" "${OUT}" @ONLY)
