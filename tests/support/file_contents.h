// What a file holds, read whole: empty when it cannot be read.
#pragma once

#include <string>

std::string read_file(const std::string& path);
// The text of a gzip-compressed file: empty when it is no gzip stream, or
// one cut short or broken.
std::string gunzip_file(const std::string& path);
