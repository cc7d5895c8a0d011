/*
 * Hands the command line to runapplication and makes its result the exit code.
 */
#include "ui/app/application.h"

int main(int argc, char* argv[])
{
    return runapplication(argc, argv);
}
