# Installation: the program and its media pack together in lib/brontix2 (the game finds its media
# beside the executable, through the symbolic link in bin), a desktop entry and an icon; CPack
# builds a Debian package from the same layout.
include(GNUInstallDirs)

# Not the multiarch library folder: the program and its media are one folder of their own.
set(BRONTIX_INSTALL_DIR lib/brontix2)
install(TARGETS brontix2 RUNTIME DESTINATION ${BRONTIX_INSTALL_DIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/ DESTINATION ${BRONTIX_INSTALL_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}\")
    file(CREATE_LINK ../${BRONTIX_INSTALL_DIR}/brontix2
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/brontix2\" SYMBOLIC)
")
install(FILES ${PROJECT_SOURCE_DIR}/packaging/brontix2.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
if(EXISTS ${PROJECT_SOURCE_DIR}/packaging/brontix2.png)
    install(FILES ${PROJECT_SOURCE_DIR}/packaging/brontix2.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brontix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "The Brontix 2 team <team@brontix2.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Turn-based artillery game for two or four players on one computer")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6widgets6 (>= 6.4), libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libsdl2-mixer-2.0-0, libsdl2-2.0-0, libsndfile1, timgm6mb-soundfont, fonts-wine, qt6-qpa-plugins")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
