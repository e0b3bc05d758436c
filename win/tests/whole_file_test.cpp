// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The zeltrav authors
//
// zeltrav4's whole files by the policy both programs share: the protection
// of an existing file, symbolic links, and a size limit, as root and as an
// ordinary user (a child process that gives up root, where the test runs
// as root).
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "platform/whole_file.h"

using namespace zeltrav4;

namespace {

// "" when `path` was written whole, else the reason it was not.
QString writeNew(const QString& path) {
    WholeFile file(path);
    const QByteArray data("new\n");
    // The steps short-circuit, so the first one to fail ends the chain and error() is read from
    // the same object before it is destroyed.
    if (!file.open() || !file.write(data.constData(), data.size()) || !file.commit()) return file.error();
    return QString();
}

// `run`'s text, from a child process that is the user `user` (where this
// process is root; else `user` is this user).
QString asUser(const passwd* user, const std::function<QString()>& run) {
    // The pipe is made before the fork so that both processes hold it: the child sends its text
    // through channel[1], the parent reads it from channel[0].
    int channel[2];
    if (pipe(channel) != 0) return QStringLiteral("no pipe");
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        QByteArray text;
        // The order matters: groups and group id go while the process is still root, because after
        // setresuid it may no longer change them. Setting the real, effective and saved ids
        // together leaves no root id to return to.
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(user->pw_gid, user->pw_gid, user->pw_gid) != 0 ||
                               setresuid(user->pw_uid, user->pw_uid, user->pw_uid) != 0)) {
            text = "cannot become the user";
        } else {
            text = run().toUtf8();
        }
        [[maybe_unused]] const auto written = write(channel[1], text.constData(), std::size_t(text.size()));
        // _exit ends the child here, without running the exit handlers and static destructors it
        // inherited from the test process, and without going on into the rest of the test.
        _exit(0);
    }
    // The parent gives up its own copy of the writing end; while that stayed open, the read loop
    // below would never see the end of the text.
    close(channel[1]);
    QByteArray text;
    char buffer[512];
    // Reading to the end comes before waitpid, so a child with more text than the pipe holds can't
    // block in write while the parent waits for its exit.
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;) text.append(buffer, n);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    // A child killed by a signal gives "the child failed", which no expected reason equals, so a
    // crash can't pass for a refusal or, with its empty text, for a success.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? QString::fromUtf8(text) : QStringLiteral("the child failed");
}

// An unreadable file also gives an empty array; callers compare with text that isn't empty, so
// that still fails the test.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

class WholeFileTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir;
    // Points into storage of the C library, set anew by init(); it is not freed here, and a later
    // getpwnam or getpwuid may overwrite it.
    const passwd* user = nullptr;  // the ordinary user
    QString file(const QString& name) const { return QDir(dir->path()).filePath(name); }

    // NAME holding "keep\n" with MODE, OWNER's (root: root, user: the user).
    void make(const QString& name, mode_t mode, bool ofUser) {
        const QByteArray path = QFile::encodeName(file(name));
        QFile f(file(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("keep\n");
        f.close();
        // The mode is set after the writing, so that even a 0444 or 0400 file can be filled first,
        // and by chmod, so that the umask takes nothing off it.
        QCOMPARE(chmod(path.constData(), mode), 0);
        if (ofUser && geteuid() == 0) QCOMPARE(chown(path.constData(), user->pw_uid, user->pw_gid), 0);
    }
    void link(const QString& name, const QString& to, bool ofUser) {
        const QByteArray path = QFile::encodeName(file(name));
        QCOMPARE(symlink(QFile::encodeName(to).constData(), path.constData()), 0);
        // lchown changes the owner of the link itself; chown would follow it to its target, and
        // would fail for a link to nothing.
        if (ofUser && geteuid() == 0) QCOMPARE(lchown(path.constData(), user->pw_uid, user->pw_gid), 0);
    }

private slots:
    void init() {
        user = geteuid() == 0 ? getpwnam("nobody") : getpwuid(geteuid());
        QVERIFY(user != nullptr);
        // init() runs before each data row, so every row starts in a new, empty folder.
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        // A folder the user may write, inside one every user may enter.
        const QByteArray path = QFile::encodeName(dir->path());
        QCOMPARE(chmod(path.constData(), 0755), 0);
        if (geteuid() == 0) QCOMPARE(chown(path.constData(), user->pw_uid, user->pw_gid), 0);
    }
    void cleanup() { dir.reset(); }

    // name | who writes (the user or root) | the reason ("" for written) | the mode after
    void protectionAndLinks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("byUser");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<int>("modeAfter");  // of the file the name leads to; -1: there is none
        const QString link = QStringLiteral("het is een symbolische koppeling ");
        QTest::newRow("user: their read-only file") << "theirs" << true << "toegang geweigerd" << 0444;
        QTest::newRow("user: their file open to all") << "open" << true << "" << 0666;
        QTest::newRow("user: own 600 file") << "mine" << true << "" << 0600;
        QTest::newRow("user: own read-only file") << "mine-ro" << true << "toegang geweigerd" << 0400;
        // Permissions alone would let root write the target, so this refusal rests on who owns the
        // link.
        QTest::newRow("root: the user's link") << "mine-link" << false << link + "van een andere gebruiker" << 0640;
        QTest::newRow("user: own link") << "mine-link" << true << "" << 0640;
        QTest::newRow("user: root's link") << "root-link" << true << link + "van een andere gebruiker" << 0640;
        QTest::newRow("root: own link") << "root-link" << false << "" << 0640;
        QTest::newRow("user: link to a folder") << "to-folder" << true << link + "naar een map" << 0755;
        QTest::newRow("user: link to nothing") << "dangling" << true << link + "naar een bestand dat er niet is" << -1;
        QTest::newRow("user: link to a fifo") << "to-fifo" << true << link + "naar iets anders dan een gewoon bestand" << 0600;
        // 0604 is not what a new file gets under the common umask 022 (0644), so finding it
        // afterwards shows that the mode was carried over.
        QTest::newRow("root: the user's 604 file") << "for-root" << false << "" << 0604;
        QTest::newRow("user: a folder") << "folder" << true << "het is geen gewoon bestand" << 0755;
    }
    void protectionAndLinks() {
        QFETCH(QString, name);
        QFETCH(bool, byUser);
        QFETCH(QString, reason);
        QFETCH(int, modeAfter);
        if (geteuid() != 0 && !byUser) QSKIP("cases of root need root");
        const bool root = geteuid() == 0;
        // Every row builds the whole set of files and links; only the name it writes to differs.
        make("theirs", 0444, false);
        make("open", 0666, false);
        make("mine", 0600, true);
        make("mine-ro", 0400, true);
        make("mine-aim", 0640, true);
        make("root-aim", 0640, true);
        make("for-root", 0604, true);
        QVERIFY(QDir(dir->path()).mkdir("folder-aim") && QDir(dir->path()).mkdir("folder"));
        QCOMPARE(chmod(QFile::encodeName(file("folder-aim")).constData(), 0755), 0);
        QCOMPARE(chmod(QFile::encodeName(file("folder")).constData(), 0755), 0);
        QCOMPARE(mkfifo(QFile::encodeName(file("fifo")).constData(), 0600), 0);
        link("mine-link", "mine-aim", true);
        link("root-link", "root-aim", !root);
        link("to-folder", "folder-aim", true);
        link("dangling", "gone", true);
        // The link targets are bare names, stored as given and resolved from the folder the links
        // stand in.
        link("to-fifo", "fifo", true);

        const QString path = file(name);
        const QString got = byUser ? asUser(user, [&] { return writeNew(path); }) : writeNew(path);
        QCOMPARE(got, reason);
        // canonicalFilePath follows links, so for "mine-link" the mode and contents checked are
        // those of "mine-aim"; it is empty where the target doesn't exist.
        const QString real = QFileInfo(path).canonicalFilePath();
        if (modeAfter < 0) {
            QVERIFY(real.isEmpty());
            QVERIFY(!QFileInfo::exists(file("gone")));
        } else {
            struct stat st {};
            QCOMPARE(stat(QFile::encodeName(real).constData(), &st), 0);
            // The mask drops the file type bits: a regular file's 0100640 becomes 0640.
            QCOMPARE(int(st.st_mode & 07777), modeAfter);
            // Folders and the fifo are left out: opening a fifo to read would wait for a writer.
            if (QFileInfo(real).isFile()) QCOMPARE(contents(real), QByteArray(reason.isEmpty() ? "new\n" : "keep\n"));
        }
        if (name.contains("link")) QVERIFY2(QFileInfo(path).isSymLink(), "a followed link was replaced");
        QStringList hidden;
        // None of the files made above starts with a dot, so a dot name here is something the
        // write left behind. QDir::System adds the entries that are neither files nor folders,
        // such as the fifo.
        for (const QString& entry : QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
            if (entry.startsWith(u'.')) hidden << entry;
        QCOMPARE(hidden, QStringList());
    }

    // A size limit is a failed write with its reason, not the process's end,
    // and nothing is left.
    void aSizeLimitIsAFailedWrite() {
        const QString path = file("big.png");
        const QString got = asUser(user, [&] {
            // SIGXFSZ, sent on passing the limit, ends a process by default, and asUser would then
            // report a failed child. Both this call and the limit stay within the child.
            files::installWriteSignalCleanup();
            rlimit small{1024, 1024};
            if (setrlimit(RLIMIT_FSIZE, &small) != 0) return QStringLiteral("no limit");
            WholeFile file(path);
            const QByteArray data(4096, 'x');
            // 4096 bytes don't fit in 1024; whichever of the three steps meets the limit, its
            // reason is returned.
            if (!file.open() || !file.write(data.constData(), data.size()) || !file.commit()) return file.error();
            return QString();
        });
        QCOMPARE(got, QStringLiteral("bestand is te groot"));
        // The folder began empty, so this rules out both a partial big.png and a leftover under
        // another name.
        QCOMPARE(QDir(dir->path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    }
};

QTEST_GUILESS_MAIN(WholeFileTest)
#include "whole_file_test.moc"
