# The replay files: their steps, lines and bounds, the writer and its folder, and played matches
# written, read back and driven again (with the battle fixture and the program tests' aiming).
brontix2_add_tests(brontix2_replay_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_samples.h
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_samples.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_file_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_writer_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_played_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/golden_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_check_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/replay/replay_list_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/battle/battle_fixture.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/program/program_fixture.h
    ${CMAKE_CURRENT_SOURCE_DIR}/program/aiming.cpp
)
# The program itself checks replays with no display (brontix2 --check).
target_compile_definitions(brontix2_replay_tests PRIVATE BRONTIX_PROGRAM="$<TARGET_FILE:brontix2>")
add_dependencies(brontix2_replay_tests brontix2)
# The writer on a disk that fills up, on a small filesystem of the test's own (skipped without
# user namespaces).
add_test(NAME ReplayWriter.OnASmallFilesystemOfItsOwn.AFullDiskSaysNoSpaceIsLeft
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/replay/full_disk_test.sh $<TARGET_FILE:brontix2_replay_tests>)
set_tests_properties(ReplayWriter.OnASmallFilesystemOfItsOwn.AFullDiskSaysNoSpaceIsLeft PROPERTIES TIMEOUT 60 SKIP_RETURN_CODE 77)
# Replays opened through the packaged desktop entry, by GLib's launcher on a private X server (skipped
# without Xvfb, xdotool, xprop and gio).
add_test(NAME DesktopEntry.OpensReplaysWhoseNamesAreNotUtf8
    COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/replay/desktop_entry_test.sh $<TARGET_FILE:brontix2>)
set_tests_properties(DesktopEntry.OpensReplaysWhoseNamesAreNotUtf8 PROPERTIES TIMEOUT 120 SKIP_RETURN_CODE 77)
