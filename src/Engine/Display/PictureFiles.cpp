#include "Engine/Display/PictureFiles.hpp"

#include <png.h>

#include <array>
#include <csetjmp>
#include <cstdio>
#include <memory>
#include <stdexcept>

// After <cstdio>, which it needs.
#include <jpeglib.h>

namespace engine::picture_files {
namespace {

constexpr int rgba = 4;

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File open(const std::string& file) {
    File opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened)
        throw std::runtime_error(file + ": cannot be opened");
    return opened;
}

bool startsWith(const std::string& file, std::initializer_list<unsigned char> signature) {
    const File opened(std::fopen(file.c_str(), "rb"), std::fclose);
    if (!opened)
        return false;
    for (const unsigned char byte : signature)
        if (std::fgetc(opened.get()) != byte)
            return false;
    return true;
}

/// The decoder of one JPEG file. Its faults jump back out of the library's C code, which cannot
/// pass an exception on.
struct JpegReader {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf failed{};
    std::array<char, JMSG_LENGTH_MAX> message{};

    JpegReader() {
        info.err = jpeg_std_error(&errors);
        errors.error_exit = &leave;
        // Warnings, such as extra bytes after the picture, change nothing in it.
        errors.output_message = [](j_common_ptr) {};
        info.client_data = this;
    }
    JpegReader(const JpegReader&) = delete;
    JpegReader& operator=(const JpegReader&) = delete;
    ~JpegReader() { jpeg_destroy_decompress(&info); }

    [[noreturn]] static void leave(j_common_ptr common) {
        auto* reader = static_cast<JpegReader*>(common->client_data);
        common->err->format_message(common, reader->message.data());
        std::longjmp(reader->failed, 1);
    }

    /// False, with the message, on a fault. Nothing in here may need destroying, since a fault
    /// jumps past it.
    bool read(std::FILE* file, Pixels& pixels) {
        if (setjmp(failed) != 0)
            return false;
        jpeg_create_decompress(&info);
        jpeg_stdio_src(&info, file);
        jpeg_read_header(&info, TRUE);
        info.out_color_space = JCS_EXT_RGBA;
        jpeg_start_decompress(&info);
        pixels.width = int(info.output_width);
        pixels.height = int(info.output_height);
        pixels.bytes.resize(std::size_t(pixels.width) * pixels.height * rgba);
        while (info.output_scanline < info.output_height) {
            JSAMPROW row =
                pixels.bytes.data() + std::size_t(info.output_scanline) * pixels.width * rgba;
            jpeg_read_scanlines(&info, &row, 1);
        }
        jpeg_finish_decompress(&info);
        return true;
    }
};

} // namespace

bool isPng(const std::string& file) {
    return startsWith(file, {0x89, 'P', 'N', 'G'});
}

bool isJpeg(const std::string& file) {
    return startsWith(file, {0xFF, 0xD8});
}

Pixels readPng(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, file.c_str()) == 0)
        throw std::runtime_error(file + ": " + image.message);
    image.format = PNG_FORMAT_RGBA;
    Pixels pixels{int(image.width), int(image.height), rgba, {}};
    try {
        pixels.bytes.resize(PNG_IMAGE_SIZE(image));
    } catch (...) {
        png_image_free(&image);
        throw;
    }
    // It frees what it holds whether or not it succeeds.
    if (png_image_finish_read(&image, nullptr, pixels.bytes.data(), 0, nullptr) == 0)
        throw std::runtime_error(file + ": " + image.message);
    return pixels;
}

Pixels readJpeg(const std::string& file) {
    const File opened = open(file);
    Pixels pixels{0, 0, rgba, {}};
    JpegReader reader;
    if (!reader.read(opened.get(), pixels))
        throw std::runtime_error(file + ": " + reader.message.data());
    return pixels;
}

} // namespace engine::picture_files
