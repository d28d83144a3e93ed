# What `cmake --install` puts where, in two components:
#   game         the bitmancer program, its manual page and its documents (the Debian package)
#   development  the engine library, its headers and the CMake package Ternorbis
include(CMakePackageConfigHelpers)

set(TERNORBIS_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/bitmancer)
set(TERNORBIS_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Ternorbis)

# --- The game ---
install(TARGETS bitmancer RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT game)
install(FILES docs/bitmancer.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6 COMPONENT game)
install(FILES README.md LICENSE packaging/copyright packaging/changelog
    DESTINATION ${TERNORBIS_DOC_DIR} COMPONENT game)

# --- The engine for authors ---
# Only the headers of the authors' interface are installed, each under its own folder of the
# include root; the rest of the library is private to it (TERNORBIS_PUBLIC_HEADERS).
install(TARGETS ternorbis ternorbis_testing EXPORT TernorbisTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT development)
foreach(header ${TERNORBIS_PUBLIC_HEADERS})
    get_filename_component(folder ${header} DIRECTORY)
    install(FILES ternorbis/${header} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ternorbis/${folder}
        COMPONENT development)
endforeach()
install(FILES ${PROJECT_BINARY_DIR}/include/ternorbis/Version.h
    DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ternorbis COMPONENT development)
install(FILES cmake/FindReadline.cmake DESTINATION ${TERNORBIS_CMAKE_DIR} COMPONENT development)
install(EXPORT TernorbisTargets NAMESPACE Ternorbis:: DESTINATION ${TERNORBIS_CMAKE_DIR}
    COMPONENT development)
configure_package_config_file(packaging/TernorbisConfig.cmake.in
    ${PROJECT_BINARY_DIR}/TernorbisConfig.cmake INSTALL_DESTINATION ${TERNORBIS_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/TernorbisConfigVersion.cmake
    COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/TernorbisConfig.cmake
    ${PROJECT_BINARY_DIR}/TernorbisConfigVersion.cmake
    DESTINATION ${TERNORBIS_CMAKE_DIR} COMPONENT development)
install(FILES docs/writing-a-game.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ternorbis
    COMPONENT development)
install(DIRECTORY examples/ DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/ternorbis/examples
    COMPONENT development FILES_MATCHING PATTERN "*.h" PATTERN "*.cpp" PATTERN "CMakeLists.txt")

# --- The Debian package: the game alone ---
set(TERNORBIS_MAINTAINER "Gli sviluppatori di Ternorbis <ternorbis@example.org>"
    CACHE STRING "Maintainer of the Debian package, as \"Name <address>\"")
set(CPACK_GENERATOR DEB)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME bitmancer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${TERNORBIS_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_NAME bitmancer)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${TERNORBIS_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "You are a bitmancer, teleported by your mentor into a cursed villa to bring
back a friend: a roast chicken, a locked study, a suspicious dog, two magic
phrases and a villain half man and half cat stand in your way. Type short
Italian sentences such as 'prendi la chiave' at the console; games can be
saved and loaded.")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "comic text adventure in Italian")
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/DebianLayout.cmake)
include(CPack)
