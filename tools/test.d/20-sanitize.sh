# The whole suite again with AddressSanitizer, LeakSanitizer and
# UndefinedBehaviorSanitizer; any report fails its test.
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
ctest --preset sanitize -j "$jobs"
