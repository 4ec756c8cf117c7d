# The media tests: the committed pack against mediagen, and the formats and art of every
# file. They need BRONTIX_SOURCE_DIR (the repository root) and BRONTIX_MEDIAGEN (the
# mediagen program's full path) as compile definitions, Qt6::Gui and GTest::gtest_main,
# and src/battle/projectile_art.cpp from the game library.
set(MEDIA_TEST_SOURCES
    tests/media/media_files.h
    tests/media/media_files.cpp
    tests/media/media_smf.cpp
    tests/media/media_test.cpp
    tests/media/pictures_test.cpp
    tests/media/icons_test.cpp
    tests/media/sounds_test.cpp
    tests/media/midi_test.cpp
    tests/media/projectile_art_test.cpp
    tests/media/voice_test.cpp
    # mediagen's voice reader and shaping blocks, tested on worked numbers
    tools/mediagen/voice.cpp
    tools/mediagen/synth.cpp
)

list(TRANSFORM MEDIA_TEST_SOURCES PREPEND ${PROJECT_SOURCE_DIR}/)
brontix2_add_tests(brontix2_media_tests ${MEDIA_TEST_SOURCES})
target_include_directories(brontix2_media_tests PRIVATE ${PROJECT_SOURCE_DIR}/tools/mediagen)
if(TARGET mediagen)
    add_dependencies(brontix2_media_tests mediagen)
endif()
