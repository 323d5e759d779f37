# How the code under the fuzzers is compiled. The sanitizers themselves come from ORVANE_SANITIZERS.

# Only a check that can be passed over can be suppressed; scripts/fuzz makes all the others fatal.
set(fuzzing_options -fsanitize=fuzzer-no-link -fsanitize-recover=undefined,float-cast-overflow)
add_compile_options(${fuzzing_options})

# Tracing every comparison is how the fuzzer guesses magic numbers, and too dear in loops over text and audio.
set(ORVANE_UNTRACED -fno-sanitize-coverage=trace-cmp)
target_compile_options(orvane_juce PRIVATE ${fuzzing_options} ${ORVANE_UNTRACED})

# No file's content is parsed in these modules, and instrumenting them would double the time of the build.
get_target_property(bystanders orvane_juce SOURCES)
list(FILTER bystanders INCLUDE REGEX "/juce_(gui_|audio_devices|audio_processors|audio_utils)[^/]*\\.cpp$")
set_source_files_properties(${bystanders} PROPERTIES COMPILE_OPTIONS "-O0;-g0;-fno-sanitize=all")
