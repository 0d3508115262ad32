# Warnings on everywhere; errors only in the project's own builds
# (scripts/build switches them on), so that a packager's or a player's build
# on a newer compiler never stops at a warning nobody here has seen yet.
# Nothing here may reorder or contract floating point: the rope physics is
# reproduced bit for bit, so no -ffast-math, and -ffp-contract=off keeps the
# compiler from fusing a multiply and an add.
option(KELVRO_WARNINGS_AS_ERRORS "Treat compiler warnings as errors" OFF)
add_compile_options(
  -Wall -Wextra
  -ffp-contract=off
  -fno-fast-math
)
if(KELVRO_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(KELVRO_SANITIZE)
  add_compile_options(-fsanitize=${KELVRO_SANITIZE} -fno-omit-frame-pointer -fno-sanitize-recover=all)
  add_link_options(-fsanitize=${KELVRO_SANITIZE})
  # Tests that repeat a whole program many times repeat it less often here.
  add_compile_definitions(KELVRO_SANITIZED=1)
endif()
