# orvane_own_code(<target> [headers...]): what every target made of our own sources has in common.
# The headers, the JUCE modules that most of its files include, are precompiled.
function(orvane_own_code target)
    target_include_directories(${target} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${target} PUBLIC orvane_juce PRIVATE juce::juce_recommended_warning_flags)
    set_target_properties(${target} PROPERTIES COMPILE_WARNING_AS_ERROR ${ORVANE_WARNINGS_AS_ERRORS})

    # GCC cannot see that juce::ListenerList unlinks the iterator it keeps on the stack.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12)
        target_compile_options(${target} PRIVATE -Wno-dangling-pointer)
    endif()

    # JUCE's own headers do not pass all the warnings that it recommends for clang.
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND NOT MSVC)
        target_compile_options(${target} PRIVATE --system-header-prefix=juce_)
    endif()

    if(ARGN)
        target_precompile_headers(${target} PRIVATE ${ARGN})
    endif()
endfunction()
