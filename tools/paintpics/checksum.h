#pragma once

#include <cstddef>
#include <cstdint>

namespace paintpics {

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
std::uint32_t crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);

// The Adler-32 that closes a zlib stream.
std::uint32_t adler32(const std::uint8_t* data, std::size_t size);

}  // namespace paintpics
