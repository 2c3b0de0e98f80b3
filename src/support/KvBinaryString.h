#pragma once

#include <cstdint>
#include <vector>

// A byte count and an owned byte buffer, empty when constructed.
struct KvBinaryString
{
    std::vector<uint8_t> bytes;

    std::size_t count() const { return bytes.size(); }
};
