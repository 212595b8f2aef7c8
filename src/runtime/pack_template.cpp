// hanu_pack_template PROGRAM OUT: compresses the runtime program into the runtime template
// (Lib/main.lib: a 4-byte length and the LZH stream), as the build does after linking it.
#include "storage/file_bytes.h"
#include "storage/lzhn.h"
#include "storage/storage_error.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: hanu_pack_template PROGRAM OUT\n";
        return 2;
    }
    std::string program;
    if (const int error = hanu::storage::ReadWholeFile(argv[1], program); error != 0) {
        std::cerr << hanu::storage::OpenErrorMessage(argv[1], error) << "\n";
        return 2;
    }
    try {
        hanu::storage::TLzhn().CompressStreamToFile(program, argv[2]);
    } catch (const hanu::storage::StorageError& error) {
        std::cerr << error.what() << "\n";
        return 2;
    }
    return 0;
}
