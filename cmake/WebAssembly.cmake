# Settings of the WebAssembly build (Emscripten). The game's two threads are
# workers with shared memory; see platform/src/web/DESIGN.md.
set(KELVRO_BUILD_TESTS OFF CACHE BOOL "" FORCE)
set(KELVRO_BUILD_BENCH OFF CACHE BOOL "" FORCE)
set(KELVRO_BUILD_FUZZERS OFF CACHE BOOL "" FORCE)
set(KELVRO_SDL_BACKEND OFF CACHE BOOL "" FORCE)
set(CMAKE_POSITION_INDEPENDENT_CODE OFF)
set(THREADS_PREFER_PTHREAD_FLAG ON)

add_compile_options(-pthread)
add_link_options(
  -pthread
  # Memory is fixed: growing a shared memory is slow in every worker.
  -sINITIAL_MEMORY=64MB
  -sEXIT_RUNTIME=1
  "SHELL:-sENVIRONMENT=web,worker,node"
)
