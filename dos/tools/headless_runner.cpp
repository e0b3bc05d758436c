// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltravdos-headless [SCRIPT]: runs the program on the headless device,
// driven by a script (from the file, or standard input). A test tool.
#include <fstream>
#include <iostream>

#include "errors.h"
#include "script.h"

int main(int argc, char** argv) {
    using namespace zeltravdos;
    using namespace zeltravdos::headless;
    if (argc > 2) {
        std::cerr << "usage: zeltravdos-headless [SCRIPT]\n";
        return 2;
    }
    try {
        std::vector<Command> script;
        if (argc == 2) {
            std::ifstream file(argv[1]);
            if (!file) {
                std::cerr << "zeltravdos-headless: cannot read " << argv[1] << "\n";
                return 2;
            }
            script = parseScript(file);
        } else {
            script = parseScript(std::cin);
        }
        Runner runner(std::move(script));
        const Outcome outcome = runner.run();
        std::cout << (outcome.ended ? "ended " : "") << "polls " << outcome.polls << " beeps " << outcome.beeps << "\n";
        return 0;
    } catch (const ScriptError& e) {
        std::cerr << "zeltravdos-headless: line " << e.line() << ": " << e.what() << "\n";
        return 2;
    } catch (const UsageError& e) {
        std::cerr << "zeltravdos-headless: internal error: " << e.what() << "\n";
        return 3;
    }
}
