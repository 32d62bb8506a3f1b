// kalvar-hold-database PATH: another program holding the database open. Attaches, writes
// "ready" on a line, and detaches when its standard input ends.
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

#include "platform/db/Database.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    try {
        kalvar::db::Connection con = kalvar::db::Connection::attach(argv[1]);
        std::cout << "ready" << std::endl;
        std::string line;
        while (std::getline(std::cin, line)) {
        }
        con.disconnect();
    } catch (const std::exception& e) {
        std::cout << "error: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
