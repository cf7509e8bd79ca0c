// quorvel-tables: compiles, prints and checks the game's table files. See
// docs/tables.md; the work is done by the quorvel_tabletools library.

#include <iostream>
#include <string>
#include <vector>

#include "tools/tables/Commands.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    int code = quorvel::tabletools::RunTool(args, std::cout, std::cerr);
    std::cout.flush();
    return code;
}
