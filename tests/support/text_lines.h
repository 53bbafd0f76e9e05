// A text cut into its lines, without their newlines.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> lines_of(const std::string& text);
