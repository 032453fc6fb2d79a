# Tool chain: 32-bit Windows through MinGW-w64, with the Qt and Wine of scripts/install-win32.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86)
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
# The x87's extra precision would change truncated colours and the merging of vertices.
set(CMAKE_CXX_FLAGS_INIT "-msse2 -mfpmath=sse")
cmake_path(SET CMAKE_CROSSCOMPILING_EMULATOR NORMALIZE ${CMAKE_CURRENT_LIST_DIR}/../scripts/wine)

if("$ENV{XDG_CACHE_HOME}" STREQUAL "")
    set(CMAKE_FIND_ROOT_PATH $ENV{HOME}/.cache/tqCreoPa2VUQ/qt)
else()
    set(CMAKE_FIND_ROOT_PATH $ENV{XDG_CACHE_HOME}/tqCreoPa2VUQ/qt)
endif()
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
