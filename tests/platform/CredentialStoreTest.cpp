/*
 * Runs the credential probe in separate processes to see whether a password outlives the process
 * that stored it, once with a key service on the session bus and once without. Each probe run
 * prints what it finds in brackets before it stores or removes anything, so the joined output
 * tells the story of all runs. Afterwards the temporary home is searched to make sure that the
 * password is in none of its files.
 */
#include "support/Paths.h"
#include "support/Printers.h"

#include <QDirIterator>
#include <QProcess>
#include <QTemporaryDir>

namespace lumetra {
namespace {

class Credentials : public testing::Test {
protected:
    /// What a shell script prints when run by a user with an empty home; `$PROBE` is the credential probe.
    QByteArray outputOf(const QStringList& launcher, const QString& script) {
        // Starts empty instead of copying the caller's environment, so that no session bus or home
        // of the user running the tests reaches the probe.
        QProcessEnvironment environment;
        environment.insert("PATH", qEnvironmentVariable("PATH"));
        environment.insert("HOME", home.path());
        environment.insert("XDG_RUNTIME_DIR", home.path());
        environment.insert("XDG_CURRENT_DESKTOP", "GNOME");
        environment.insert("PROBE", test::programPath("credential-probe"));
        QProcess shell;
        shell.setProcessEnvironment(environment);
        shell.setWorkingDirectory(home.path());
        // With an empty launcher, env starts the shell directly. The -e option stops the script at
        // a failing command, which then shows in the exit code.
        shell.start("env", launcher + QStringList{"sh", "-ec", script});
        EXPECT_TRUE(shell.waitForFinished(120'000));
        EXPECT_EQ(shell.exitCode(), 0) << shell.readAllStandardError().toStdString();
        return shell.readAllStandardOutput();
    }

    void expectNoFileHolds(const QByteArray& secret) {
        // Without the Hidden filter, files in dot folders, where applications usually keep their
        // data, would be passed over.
        for (QDirIterator files(home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
             files.hasNext();)
            EXPECT_FALSE(test::readFile(files.next()).contains(secret)) << files.filePath();
    }

    QTemporaryDir home;
};

TEST_F(Credentials, SurviveARestartWhereThereIsAKeyService) {
    // The script has to wait until the key service owns its name on the bus, or the first probe
    // could run before it is there. The double quotes of the trap expand $! at once, to the daemon
    // just started.
    const QByteArray runs = outputOf({"dbus-run-session"}, R"(
        printf unlock | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null 2>&1 &
        trap "kill $!" EXIT
        until dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets | grep -q true; do sleep 0.05; done
        $PROBE data s3cret-word; $PROBE other-data; $PROBE data --remove; $PROBE data s3cret-word)");
    // The first run finds nothing, and neither does the second, as it uses another data folder.
    // The third finds the password and removes it, and the fourth finds nothing. That last run
    // stores it once more, so the search below happens while the password is kept.
    EXPECT_EQ(runs, "[][][s3cret-word][]");
    expectNoFileHolds("s3cret-word");
}

TEST_F(Credentials, AreForgottenAndInNoFileWithoutOne) {
    EXPECT_EQ(outputOf({}, "$PROBE data s3cret-word; $PROBE data"), "[][]");
    expectNoFileHolds("s3cret-word");
}

} // namespace
} // namespace lumetra
