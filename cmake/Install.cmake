# `cmake --install` lays the game out as a desktop game: the program in bin, its content in
# share/throngs (where the program looks, relative to itself), a desktop entry, icons,
# AppStream metadata and a manual page. CPack makes a .deb of the same files.
include(GNUInstallDirs)

# The manual page comes from the option table that prints --help.
add_executable(throngs_manpage tools/manpage/main.cpp app/Options.cpp)
target_link_libraries(throngs_manpage PRIVATE game)
set(MAN_PAGE ${CMAKE_BINARY_DIR}/throngs.6)
add_custom_command(OUTPUT ${MAN_PAGE}.gz
    COMMAND throngs_manpage ${MAN_PAGE}
    COMMAND gzip -9nf ${MAN_PAGE}
    DEPENDS throngs_manpage
    COMMENT "Writing the manual page")
add_custom_target(man_page ALL DEPENDS ${MAN_PAGE}.gz)

set(METAINFO ${CMAKE_BINARY_DIR}/org.throngs.throngs.metainfo.xml)
configure_file(packaging/throngs.metainfo.xml ${METAINFO} @ONLY)

install(TARGETS throngs RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY content/ DESTINATION ${CMAKE_INSTALL_DATADIR}/throngs)
install(FILES packaging/throngs.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${METAINFO} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${MAN_PAGE}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
foreach(size 16 32 48 64 128 256)
    install(FILES packaging/icons/throngs-${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME throngs.png)
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME throngs)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "crowd arcade game")
set(CPACK_PACKAGE_DESCRIPTION
    "Steer the leader of a crowd through a city seen from above and race nine bots for the biggest crowd.")
set(CPACK_PACKAGE_CONTACT "Throngs maintainers <throngs@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries the program links, as the distribution's packages: worked out from the
# program itself, never typed here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked; without them the texts fall back to a plain font.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-dejavu-core, fonts-wqy-microhei")
include(CPack)
