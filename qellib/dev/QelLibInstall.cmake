# QelLib's development files (install component `qellib`): the versioned
# libraries with their link names, the header with the part of the platform
# API a program needs to open a window and hand it to QelImage::SetWindow,
# a pkg-config file and a CMake package exporting QelLib::QelLib.
include(CMakePackageConfigHelpers)

install(TARGETS qel platform EXPORT QelLibTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT qellib)
install(FILES ${CMAKE_CURRENT_SOURCE_DIR}/include/QelLib.h
  DESTINATION ${QELLIB_INSTALL_INCLUDEDIR} COMPONENT qellib)

# Backend choice, the window and its message loop, the game thread; window.h
# needs the bitmap size and colour types and the program's resources (the
# window class names its icon among them).
set(platform_headers backend.h window.h thread.h bitmap.h colour.h resources.h)
list(TRANSFORM platform_headers PREPEND ${PROJECT_SOURCE_DIR}/platform/include/platform/)
install(FILES ${platform_headers}
  DESTINATION ${QELLIB_INSTALL_INCLUDEDIR}/platform COMPONENT qellib)

install(EXPORT QelLibTargets NAMESPACE QelLib::
  DESTINATION ${QELLIB_INSTALL_CMAKEDIR} COMPONENT qellib)
configure_package_config_file(${CMAKE_CURRENT_SOURCE_DIR}/dev/QelLibConfig.cmake.in
  ${CMAKE_CURRENT_BINARY_DIR}/QelLibConfig.cmake
  INSTALL_DESTINATION ${QELLIB_INSTALL_CMAKEDIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/QelLibConfigVersion.cmake
  VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/QelLibConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/QelLibConfigVersion.cmake
  DESTINATION ${QELLIB_INSTALL_CMAKEDIR} COMPONENT qellib)

# The pkg-config file finds the prefix from its own place, so an installed
# tree can be moved or installed under any prefix.
file(RELATIVE_PATH qellib_pc_to_prefix "/${QELLIB_INSTALL_PKGCONFIGDIR}" "/")
string(REGEX REPLACE "/$" "" qellib_pc_to_prefix "${qellib_pc_to_prefix}")
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/dev/qellib.pc.in ${CMAKE_CURRENT_BINARY_DIR}/qellib.pc
  @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/qellib.pc
  DESTINATION ${QELLIB_INSTALL_PKGCONFIGDIR} COMPONENT qellib)
