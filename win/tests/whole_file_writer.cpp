// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4-whole-file PATH: writes "new" and a newline to PATH as zeltrav4
// saves a picture, for the tests that run it as another user. A refusal
// prints its reason, in the environment's language, and exits with 2.
#include <QCoreApplication>
#include <cstdio>

#include "platform/languages.h"
#include "platform/new_file.h"
#include "platform/whole_file.h"

int main(int argc, char** argv) {
    zeltrav4::files::installWriteSignalCleanup();
    const QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("Usage: zeltrav4-whole-file PATH\n", stderr);
        return 2;
    }
    const zeltrav4::Translations translations(zeltrav4::environmentLanguages());
    zeltrav4::WholeFile file(QString::fromLocal8Bit(argv[1]));
    const char data[] = "new\n";
    if (file.open() && file.write(data, sizeof data - 1) && file.commit()) return 0;
    std::fprintf(stderr, "%s\n", file.error().toUtf8().constData());
    return 2;
}
