# The whole suite, built as the program is.
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default -j "$jobs"
ctest --preset default -j "$jobs"
