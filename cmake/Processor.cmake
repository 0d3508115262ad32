# What the target processor offers beyond portable C++, decided in one place.
# KELVRO_X86_64: the x87 unit to check the extended type against, and the
# x86 vector instructions of the drawing kernels.
if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|amd64)$" AND NOT EMSCRIPTEN)
  set(KELVRO_X86_64 ON)
else()
  set(KELVRO_X86_64 OFF)
endif()
