# The programs are built hardened the way Debian builds its packages: position-independent
# executables, read-only relocations bound at start, stack protection, and the C library's
# checked functions. None of it touches the floating-point code the flight relies on.
option(JOX_HARDENING "Build the programs hardened (PIE, RELRO, BIND_NOW, stack protector, fortify)" ON)
if(JOX_HARDENING AND NOT JOX_SANITIZE)
    include(CheckCXXCompilerFlag)
    # The code is position-independent already (cmake/pic.cmake): the programs are linked
    # as such.
    add_link_options($<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:-pie>)
    add_compile_options(-fstack-protector-strong -Wformat -Werror=format-security)
    # Not every processor has these (control-flow protection is x86's).
    foreach(flag -fstack-clash-protection -fcf-protection)
        string(MAKE_C_IDENTIFIER "JOX_HAS${flag}" supported)
        check_cxx_compiler_flag(${flag} ${supported})
        if(${supported})
            add_compile_options(${flag})
        endif()
    endforeach()
    # The checked functions need the optimiser; a Debug build goes without them.
    add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
