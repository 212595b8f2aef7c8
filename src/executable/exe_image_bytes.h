// A window on the bytes of a mapped executable, read with every offset checked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace hanu::executable {

class ImageBytes {
public:
    ImageBytes() = default;
    ImageBytes(unsigned char* data, std::uint64_t size) : data_(data), size_(size) {}

    std::uint64_t size() const { return size_; }
    bool has(std::uint64_t offset, std::uint64_t length) const {
        return offset <= size_ && length <= size_ - offset;
    }
    // An unsigned integer of `width` bytes at `offset`; nothing when it lies outside.
    std::optional<std::uint64_t> read(std::uint64_t offset, unsigned width, bool bigEndian = false) const {
        if (!has(offset, width))
            return std::nullopt;
        std::uint64_t value = 0;
        for (unsigned i = 0; i < width; ++i)
            value = (value << 8) | data_[offset + (bigEndian ? i : width - 1 - i)];
        return value;
    }
    // The bytes [offset, offset + length); nothing when they lie outside.
    std::optional<std::span<unsigned char>> bytes(std::uint64_t offset, std::uint64_t length) const {
        if (!has(offset, length))
            return std::nullopt;
        return std::span<unsigned char>(data_ + offset, static_cast<std::size_t>(length));
    }
    // The window [offset, offset + length) as a window of its own; nothing when it lies outside.
    std::optional<ImageBytes> slice(std::uint64_t offset, std::uint64_t length) const {
        if (!has(offset, length))
            return std::nullopt;
        return ImageBytes(data_ + offset, length);
    }

private:
    unsigned char* data_ = nullptr;
    std::uint64_t size_ = 0;
};

} // namespace hanu::executable
