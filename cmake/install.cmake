# Installation: the program, its network module and its media pack together in lib/brontix2 (the
# game finds its media and modules beside the executable, through the symbolic link in games), the
# manual page, the desktop entry, the AppStream metadata, the replay files' MIME type and the icons;
# CPack builds a Debian package from the same layout.
include(GNUInstallDirs)

# The name software centres know the game by: the desktop entry, the metadata and the icons.
set(BRONTIX_APP_ID io.github.brontix2.Brontix2)
# Not the multiarch library folder: the program and its media are one folder of their own.
set(BRONTIX_INSTALL_DIR lib/brontix2)
# Games go to games, not bin, in Debian's layout; the link keeps the program's own folder.
set(BRONTIX_COMMAND_DIR games)
set(BRONTIX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/brontix2)
set(BRONTIX_PACKAGING ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS brontix2 RUNTIME DESTINATION ${BRONTIX_INSTALL_DIR})
# Network play, loaded by the program from its modules folder: a private module, not a library for
# others (and, one folder down, not where the package's scripts would run ldconfig for it).
install(TARGETS brontix2_network_module LIBRARY DESTINATION ${BRONTIX_INSTALL_DIR}/modules)
# A stripped install (cmake --install --strip, and the package) also drops the compiler's notes,
# as Debian's own packages do.
foreach(binary brontix2 modules/brontix2-network.so)
    install(CODE "
        if(CMAKE_INSTALL_DO_STRIP)
            execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment --remove-section=.note
                            \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRONTIX_INSTALL_DIR}/${binary}\"
                            COMMAND_ERROR_IS_FATAL ANY)
        endif()
    ")
endforeach()
install(DIRECTORY ${PROJECT_SOURCE_DIR}/media/ DESTINATION ${BRONTIX_INSTALL_DIR})
install(CODE "
    file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRONTIX_COMMAND_DIR}\")
    file(CREATE_LINK ../${BRONTIX_INSTALL_DIR}/brontix2
         \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${BRONTIX_COMMAND_DIR}/brontix2\" SYMBOLIC)
")

install(FILES ${BRONTIX_PACKAGING}/${BRONTIX_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${BRONTIX_PACKAGING}/${BRONTIX_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The replay files' type, for file managers to open them with the game (the desktop entry's MimeType);
# shared-mime-info's trigger rebuilds the database when the package is installed.
install(FILES ${BRONTIX_PACKAGING}/${BRONTIX_APP_ID}.mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
        RENAME ${BRONTIX_APP_ID}.xml)
foreach(size 16 22 24 32 48 64 128 256 512)
    install(FILES ${BRONTIX_PACKAGING}/icons/${size}x${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME ${BRONTIX_APP_ID}.png)
endforeach()

# The manual page, from its scdoc source, dated by the release so that every build gives the
# same bytes; compressed as Debian wants it (no name or time in the gzip header).
set(BRONTIX_RELEASE_EPOCH 1797595200) # 2026-12-18 12:00 UTC, the date in the changelog
find_program(BRONTIX_SCDOC scdoc REQUIRED)
find_program(BRONTIX_GZIP gzip REQUIRED)
configure_file(${BRONTIX_PACKAGING}/brontix2.6.scd.in ${PROJECT_BINARY_DIR}/packaging/brontix2.6.scd @ONLY)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/brontix2.6.gz
    COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BRONTIX_RELEASE_EPOCH}
            sh -c "\"$0\" < brontix2.6.scd > brontix2.6" ${BRONTIX_SCDOC}
    COMMAND ${BRONTIX_GZIP} -9nf brontix2.6
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/brontix2.6.scd
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Writing the manual page brontix2(6)"
    VERBATIM)
add_custom_command(OUTPUT ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
    COMMAND sh -c "\"$0\" -9nc \"$1\" > changelog.Debian.gz" ${BRONTIX_GZIP} ${BRONTIX_PACKAGING}/changelog
    DEPENDS ${BRONTIX_PACKAGING}/changelog
    WORKING_DIRECTORY ${PROJECT_BINARY_DIR}/packaging
    COMMENT "Compressing the package's changelog"
    VERBATIM)
add_custom_target(brontix2_docs ALL
    DEPENDS ${PROJECT_BINARY_DIR}/packaging/brontix2.6.gz ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/packaging/brontix2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# The same page in each language of the game, with its short description (the NAME line, which
# whatis and apropos show) in that language; the rest of the page stays English.
set(BRONTIX_MAN_NAME "brontix2 - turn-based artillery game for two or four players")
file(READ ${PROJECT_BINARY_DIR}/packaging/brontix2.6.scd BRONTIX_MAN_PAGE)
string(FIND "${BRONTIX_MAN_PAGE}" "${BRONTIX_MAN_NAME}" BRONTIX_MAN_AT)
if(BRONTIX_MAN_AT LESS 0)
    message(FATAL_ERROR "the manual page has no NAME line \"${BRONTIX_MAN_NAME}\" to translate")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${BRONTIX_PACKAGING}/brontix2.6.names)
file(STRINGS ${BRONTIX_PACKAGING}/brontix2.6.names BRONTIX_MAN_NAMES ENCODING UTF-8 REGEX "^[a-zA-Z_]+\t")
set(BRONTIX_MAN_PAGES)
foreach(line IN LISTS BRONTIX_MAN_NAMES)
    string(REGEX MATCH "^([a-zA-Z_]+)\t(.+)$" _ "${line}")
    set(code ${CMAKE_MATCH_1})
    string(REPLACE "${BRONTIX_MAN_NAME}" "brontix2 - ${CMAKE_MATCH_2}" page "${BRONTIX_MAN_PAGE}")
    set(dir ${PROJECT_BINARY_DIR}/packaging/man/${code})
    file(CONFIGURE OUTPUT ${dir}/brontix2.6.scd CONTENT "${page}" @ONLY)
    add_custom_command(OUTPUT ${dir}/brontix2.6.gz
        COMMAND ${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BRONTIX_RELEASE_EPOCH}
                sh -c "\"$0\" < brontix2.6.scd > brontix2.6" ${BRONTIX_SCDOC}
        COMMAND ${BRONTIX_GZIP} -9nf brontix2.6
        DEPENDS ${dir}/brontix2.6.scd
        WORKING_DIRECTORY ${dir}
        COMMENT "Writing the manual page brontix2(6) in ${code}"
        VERBATIM)
    list(APPEND BRONTIX_MAN_PAGES ${dir}/brontix2.6.gz)
    install(FILES ${dir}/brontix2.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/${code}/man6)
endforeach()
add_custom_target(brontix2_man_pages ALL DEPENDS ${BRONTIX_MAN_PAGES})
install(FILES ${BRONTIX_PACKAGING}/copyright ${PROJECT_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${BRONTIX_DOC_DIR})
install(FILES ${BRONTIX_PACKAGING}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME brontix2)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brontix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "The Brontix 2 team <team@brontix2.invalid>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/brontix2/brontix2)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "turn-based artillery game for two or four players")
set(CPACK_PACKAGE_DESCRIPTION
"Brontix 2 is played by two or four players who share one computer, one keyboard
and one mouse. The players stand on the roofs of a random city skyline, type an
angle and a velocity, and throw bananas through gravity and wind. A throw that
hits another player wins the round; near misses and craters score points too.
Now and then a player is awarded a special projectile: a nuke, a war head that
digs a chain of craters, or a magnetic one pulled toward the players.

Matches are one against one or two against two, with gravity, wind, building
height, time of day and the number of rounds to win set for each. The game
comes with its own characters, sounds and music, and players may add
characters of their own.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the program links come from dpkg-shlibdeps; the sound libraries are opened by
# name when the audio layer first needs each (src/platform/audio_api.cpp, and ALSA's error hook
# in audio_mixer.cpp), so no linker sees them: they are listed here, at the versions their shared-library files would give when linked, with the soundfont, the
# fonts and Qt's platform plugins the program also needs at run time. Qt's own translations (its
# message box's buttons) are recommended: without them those buttons stay in English.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libsdl2-mixer-2.0-0 (>= 2.6.2+dfsg), libsdl2-2.0-0 (>= 2.26.5+dfsg), libsndfile1 (>= 1.2.0), libasound2 (>= 1.2.8), timgm6mb-soundfont, fonts-wine, qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n")
# Installed stripped; the debug symbols stay in the build tree.
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
