/*
 * Passes the arguments after the program name to App::Main, whose result becomes the exit status.
 */
#include <string>
#include <vector>

#include "app/App.h"

int main(int argc, char** argv) {
    return App::Main(std::vector<std::string>(argv + 1, argv + argc));
}
