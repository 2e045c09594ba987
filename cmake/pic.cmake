# Every object is compiled as for a shared library (-fPIC), not as for a program (-fPIE), and
# the programs are linked so too. Qt is built to bind its own symbols directly (its
# reduce_relocations feature): a program that reads Qt's data straight from its own file,
# through copies the linker makes there, leaves Qt working on the originals, and crashes at
# start. Qt's targets ask for -fPIC on the sources that include Qt, but a link-time
# optimisation (-flto, which distributions' default flags may turn on) compiles the program
# again at the link, as position-independent as the link line says: -fPIE there (as CMake
# gives position-independent programs, or as a packager's flags may) brings the copies back.
# These options come after the flags given from outside, so they have the last word.
add_compile_options(-fPIC)
add_link_options(-fPIC)
