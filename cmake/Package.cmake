# The player's package, made by CPack from the install component `game`
# (scripts/package): the program, its private libraries, sounds, menu entry,
# icons, metadata, manual page, copyright and changelog. QelLib's development
# files are not in it.

set(CPACK_PACKAGE_NAME kelvro)
set(CPACK_PACKAGE_VENDOR "Kelvro developers")
set(CPACK_PACKAGE_CONTACT "Kelvro developers <dev@kelvro.invalid>")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "side-view rope-swinging action game")
# The extended description; CPack puts the summary above it.
set(CPACK_DEBIAN_GAME_DESCRIPTION "You hang from a rope: shoot the hook diagonally upward, let it catch on a
block, swing under gravity, let go and shoot again, and cross six stages to
the yellow goal blocks. Keyboard or gamepad; five spare lives and a frame
counter for every stage.")

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_DEBIAN_GAME_PACKAGE_NAME kelvro)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS "${CMAKE_BINARY_DIR}/lib")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)

include(CPack)
