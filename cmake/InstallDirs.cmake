# Where an installed Kelvro puts its files, laid out as Debian lays out a game:
# the program in games/, the libraries it needs in a folder of its own under
# the library folder (private to the game, found through a run path relative
# to the program), its sounds in share/games/kelvro. QelLib's development
# files are public: the versioned libraries in the library folder, the
# headers under include/qellib, pkg-config and CMake files beside them.
include(GNUInstallDirs)

# The reverse-DNS name of the desktop entry, icons and AppStream metadata.
set(KELVRO_APP_ID io.github.kelvro.Kelvro)

set(KELVRO_INSTALL_GAMESDIR games)
set(KELVRO_INSTALL_PRIVATE_LIBDIR ${CMAKE_INSTALL_LIBDIR}/kelvro)
set(KELVRO_INSTALL_DATADIR ${CMAKE_INSTALL_DATAROOTDIR}/games/kelvro)
set(KELVRO_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/kelvro)

set(QELLIB_INSTALL_INCLUDEDIR ${CMAKE_INSTALL_INCLUDEDIR}/qellib)
set(QELLIB_INSTALL_CMAKEDIR ${CMAKE_INSTALL_LIBDIR}/cmake/QelLib)
set(QELLIB_INSTALL_PKGCONFIGDIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
