# The whole program through its real windows: complete matches and the table of bad inputs.
brontix2_add_tests(brontix2_program_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/aiming.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/flow_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_media_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/hostile_media_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_input_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/bad_play_test.cpp
)

# The soak: BRONTIX_SOAK_MATCHES whole matches (1000 by default) in one process, so that memory is
# compared across them; one long test with a time limit of its own instead of the per-case one.
add_executable(brontix2_soak_tests ${CMAKE_CURRENT_SOURCE_DIR}/program/soak_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/soak_aim.h ${CMAKE_CURRENT_SOURCE_DIR}/program/soak_aim.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.cpp ${CMAKE_CURRENT_SOURCE_DIR}/program/aiming.cpp)
target_compile_options(brontix2_soak_tests PRIVATE -Wall -Wextra)
target_link_libraries(brontix2_soak_tests PRIVATE brontix2_test_support SDL2_mixer::SDL2_mixer SDL2::SDL2)
add_test(NAME Soak.ManyMatchesEndAtTheirSummaryWithoutGrowingMemory COMMAND brontix2_soak_tests)
# COST: ctest starts the longest test first, so the rest of the suite runs beside it. LABELS: a quick
# run leaves it out with `ctest -LE soak`.
set_tests_properties(Soak.ManyMatchesEndAtTheirSummaryWithoutGrowingMemory PROPERTIES
    TIMEOUT 3600 COST 10000 LABELS soak ENVIRONMENT QT_QPA_PLATFORM=offscreen)

# The real program on a private X server (Xvfb, driven by xdotool; skipped without them): the
# display missing or lost, Quit with the audio device stuck opening or stuck in a write, a visit
# from the title to a throw and Quit, which from the sanitizer build checks the real display path,
# the title's Join, which loads network play, and which says why when its module is damaged, the
# program in a folder whose name is not valid UTF-8, the windows' WM_CLASS naming the desktop entry,
# and a battle scaled to fit a 640 x 480 screen. Each case has its own time limit.
foreach(display_case NoDisplay LostDisplayAtTitle LostDisplayInBattle QuitWhileTheSoundServerNeverAnswers
        QuitWhileTheSoundDeviceIsBlockedInAWrite TitleToAThrowAndQuit JoinLoadsNetworkPlayOnlyThen
        JoinWithADamagedNetworkModule NamesThatAreNotUtf8 WindowsBelongToTheirDesktopEntry
        SmallScreenScalesTheBattle)
    add_test(NAME RealDisplay.${display_case}
        COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/program/real_display_test.sh $<TARGET_FILE:brontix2> ${display_case})
    set_tests_properties(RealDisplay.${display_case} PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
endforeach()
