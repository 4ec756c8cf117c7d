brontix2_add_tests(brontix2_platform_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/audio_api_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/audio_pcm_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/audio_sounds_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/audio_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/clock_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/form_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/keyboard_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/media_file_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/module_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/picturebox_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/picturebox_view_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/probe_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/sound_files.h
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/surface_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/system_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/platform/translations_test.cpp
)
add_library(brontix2_sample_module MODULE ${CMAKE_CURRENT_SOURCE_DIR}/platform/sample_module.cpp)
target_compile_definitions(brontix2_platform_tests PRIVATE BRONTIX_SAMPLE_MODULE="$<TARGET_FILE:brontix2_sample_module>"
    BRONTIX_NETWORK_MODULE="$<TARGET_FILE:brontix2_network_module>" BRONTIX_STRIP="${CMAKE_STRIP}")
# The module tests damage copies of the real network module, as built and stripped as installed.
add_dependencies(brontix2_platform_tests brontix2_sample_module brontix2_network_module)
# audio_api_test compares the loaded table with libsndfile's and ALSA's functions as linked.
target_link_libraries(brontix2_platform_tests PRIVATE PkgConfig::SNDFILE PkgConfig::ALSA)
