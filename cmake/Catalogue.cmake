# The catalogues' folder as a module or program finds it: relative to the
# folder it is installed to, so that an install into any prefix, and the
# build tree, which mirrors the install's layout for what it runs in tests,
# find their own.
function(lumetta_locale_from target install_dir)
    if(IS_ABSOLUTE "${install_dir}")
        set(from "${install_dir}")
    else()
        set(from "${CMAKE_INSTALL_PREFIX}/${install_dir}")
    endif()
    file(RELATIVE_PATH relative "${from}" "${CMAKE_INSTALL_FULL_LOCALEDIR}")
    target_compile_definitions(${target} PRIVATE LUMETTA_LOCALE_FROM_HERE="${relative}")
endfunction()
