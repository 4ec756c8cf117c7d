# The front-end screens, the keyboard trap and the music.
brontix2_add_tests(brontix2_screens_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/splash_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/setup_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/player_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/player_remote_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/host_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/join_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/network_windows_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/fake_lobby.h
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/fake_lobby.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/player_scan_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/fit_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/keyboard_paths_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/endgame_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/credits_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/replays_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/translation_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/screen_helpers.h
    ${CMAKE_CURRENT_SOURCE_DIR}/screens/screen_helpers.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/trap_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/music_test.cpp
)
# lupdate finds nothing unfinished in the translated windows, in any language.
add_test(NAME Translations.NothingUnfinishedInTheTranslatedWindows
         COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/screens/ts_check.sh $<TARGET_FILE:Qt6::lupdate> ${PROJECT_SOURCE_DIR}
                 frmSplash frmSetup frmCredits frmEndgame frmReplays frmPlayer frmBrontix frmLoading
                 frmSynchronization frmHost frmJoin frmDropout lobby net::LanClient net::LanHost net::MatchSession
                 net::MqttCarrier online::MatchLink online::NetworkGame screens::ChatBox model::Battle replay)
