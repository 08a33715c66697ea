#pragma once

#include <cstddef>
#include <random>
#include <string>
#include <vector>

// The ways the corpus's files are handed to a program that is fed them: one
// byte at a time, in random pieces small and large, and whole. Each is the
// offsets the pieces end at, the last the file's size.
struct Pieces
{
    std::string name;
    std::vector<std::size_t> ends;

    static std::vector<Pieces> of(std::size_t size)
    {
        std::vector<Pieces> ways;
        Pieces bytes{"one byte at a time", {}};
        for (std::size_t end = 1; end <= size; ++end)
            bytes.ends.push_back(end);
        ways.push_back(bytes);
        for (const auto &[seed, largest] : {std::pair{1u, 7u}, std::pair{2u, 97u}}) {
            std::mt19937 random(seed + static_cast<unsigned>(size));
            Pieces pieces{"in random pieces of up to " + std::to_string(largest) + " bytes", {}};
            for (std::size_t end = 0; end < size;) {
                end = std::min(size, end + 1 + random() % largest);
                pieces.ends.push_back(end);
            }
            ways.push_back(pieces);
        }
        ways.push_back({"whole", size == 0 ? std::vector<std::size_t>{} : std::vector{size}});
        return ways;
    }
};
