# The libraries of the browser page, built for WebAssembly by scripts/web/libraries.sh
# into one prefix (QUORVEL_WEB_PREFIX). Their static builds export "-static" targets;
# the names the desktop build links stand for them here.
if(NOT QUORVEL_WEB_PREFIX)
  message(FATAL_ERROR "QUORVEL_WEB_PREFIX names the libraries built for the page (see scripts/web.sh)")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH "${QUORVEL_WEB_PREFIX}")
list(APPEND CMAKE_PREFIX_PATH "${QUORVEL_WEB_PREFIX}")
set(ENV{PKG_CONFIG_LIBDIR} "${QUORVEL_WEB_PREFIX}/lib/pkgconfig:${QUORVEL_WEB_PREFIX}/share/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
set(ICU_ROOT "${QUORVEL_WEB_PREFIX}")
set(OPENSSL_ROOT_DIR "${QUORVEL_WEB_PREFIX}")
set(OPENSSL_USE_STATIC_LIBS ON)

# The static libraries' configurations name the threads library as a dependency.
find_package(Threads REQUIRED)
foreach(package SDL2 SDL2_ttf SDL2_image SDL2_mixer)
  # The compiler's own SDL2 configuration (which asks for its downloading port) is not
  # the one wanted.
  set(${package}_DIR "${QUORVEL_WEB_PREFIX}/lib/cmake/${package}" CACHE PATH "" FORCE)
  find_package(${package} REQUIRED CONFIG)
  if(NOT TARGET ${package}::${package} AND TARGET ${package}::${package}-static)
    add_library(${package}::${package} ALIAS ${package}::${package}-static)
  endif()
endforeach()

# Headers that the compiler's C++ library provides under other names (see the files),
# and the warnings of this compiler that the desktop's does not give.
include_directories(BEFORE SYSTEM "${CMAKE_CURRENT_LIST_DIR}/web-include")
target_compile_options(quorvel_warnings INTERFACE -Wno-deprecated-experimental-coroutine -Wno-unused-private-field)
