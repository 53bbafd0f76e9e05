/*
 * Hands the command line to sim_main, whose result is the exit status.
 */
#include "sim_main.h"

int main(int argc, char** argv) { return sim_main(argc, argv); }
