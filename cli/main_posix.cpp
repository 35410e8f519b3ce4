#include "cli/commands.h"

int main(int argc, char **argv)
{
    return cli::Run_Program({argv + 1, argv + argc});
}
