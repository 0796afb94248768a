/*
 * Plays in a window, and reports a standard exception with exit status 1.
 */
#include <exception>
#include <iostream>

#include "desktop/window/main_loop.h"

int main() try {
    pelvaro::playInWindow();
    return 0;
} catch (const std::exception& error) {
    std::cerr << "Pelvaro 3D cannot run: " << error.what() << ".\n";
    return 1;
}
