#pragma once

// Starts the program and runs its event loop; returns the exit code.
int runapplication(int argc, char* argv[]);
