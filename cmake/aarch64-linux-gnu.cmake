# Cross build for 64-bit ARM with Debian's cross compiler (g++-aarch64-linux-gnu). The flight
# then computes in the software extended type; qemu-user-static runs the programs here:
#
#   cmake -S . -B build-arm64 -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
#         -DJOX_WINDOW=OFF
#   cmake --build build-arm64
#   qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/tools/replay/jox-replay
#
# With Debian's ARM Qt installed beside the x86-64 one (qt6-base-dev:arm64), the whole game
# builds too (leave JOX_WINDOW on, and set BUILD_TESTING and JOX_BENCHMARKS off).
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
# The C library and libstdc++ for ARM live under /usr/aarch64-linux-gnu; Boost's headers, the
# same for every processor, in /usr/include, which the cross compiler searches last.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /usr/aarch64-linux-gnu)
# Qt's build tools (moc, rcc, uic) run on this machine: they come from the x86-64 Qt.
if(NOT DEFINED QT_HOST_PATH)
    set(QT_HOST_PATH /usr)
endif()
