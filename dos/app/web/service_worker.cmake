# SPDX-License-Identifier: MIT
# SPDX-FileCopyrightText: 2026 The zeltrav authors
#
# Writes the page's service worker: every file of PAGE_DIR (but itself)
# with the SHA-256 of its contents, the page's address ("./") as
# index.html, and a version that is the hash of their names and contents.
# cmake -DPAGE_DIR=DIR -DTEMPLATE=sw.js.in -P service_worker.cmake
file(GLOB_RECURSE page_files RELATIVE ${PAGE_DIR} ${PAGE_DIR}/*)
list(REMOVE_ITEM page_files sw.js)
list(SORT page_files)
file(SHA256 ${PAGE_DIR}/index.html index_hash)
set(listed "[\"./\", \"${index_hash}\"]")
set(hashed "")
foreach(name IN LISTS page_files)
  file(SHA256 ${PAGE_DIR}/${name} file_hash)
  string(APPEND hashed "${name} ${file_hash}\n")
  string(APPEND listed ", [\"${name}\", \"${file_hash}\"]")
endforeach()
string(SHA256 version "${hashed}")
string(SUBSTRING ${version} 0 16 PAGE_VERSION)
set(PAGE_FILES ${listed})
configure_file(${TEMPLATE} ${PAGE_DIR}/sw.js @ONLY)
