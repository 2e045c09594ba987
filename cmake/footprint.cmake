# What the program's own file costs in memory once started. Every page of its first segment
# (the symbols it takes from Qt, their names, the relocations) is read by the loader at each
# start, and the system keeps all of the code mapped, so each page less there is a page less
# resident in every running game.
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

# The pointers into the program's own file (vtables, the resource tables, the relocated
# parts of the data) take a bit each in a packed table instead of a 24-byte entry each:
# 10 KB less to read at start, 8 KiB less resident for the game.
# A linker that does not know the table for the processor (binutils 2.40 for ARM) only warns
# that it ignores the flag: the warning is made to count as a failure.
check_linker_flag(CXX -Wl,--fatal-warnings,-z,pack-relative-relocs JOX_HAS_PACKED_RELOCATIONS)
if(JOX_HAS_PACKED_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# Calls into Qt and the C library jump straight through the table BIND_NOW fills at start,
# without a stub of their own in the code: 3.8 KB less code, 4 KiB less resident.
check_cxx_compiler_flag(-fno-plt JOX_HAS_NO_PLT)
if(JOX_HAS_NO_PLT)
    add_compile_options(-fno-plt)
endif()
