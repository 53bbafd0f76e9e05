// The runtime's entry: decodes the command line, elaborates, simulates.
#pragma once

extern "C" int sim_main(int argc, char** argv);
