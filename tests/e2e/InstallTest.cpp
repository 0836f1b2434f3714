#include "support/Paths.h"
#include "support/Wait.h"

#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <sys/prctl.h>

#include <csignal>

namespace lumetra::test {
namespace {

using testing::HasSubstr;

/// Runs a program to its end and gives what it printed; a failure fails the test with that output.
QString run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool finished = process.waitForFinished(120'000);
    const QString output = QString::fromUtf8(process.readAll());
    EXPECT_TRUE(finished && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        << program.toStdString() << ' ' << arguments.join(' ').toStdString() << ":\n"
        << output.toStdString();
    return output;
}

/// A program of the installation, started in the background, and ended with the test.
class Started {
public:
    Started(const QString& program, const QStringList& arguments, const QString& home) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("HOME", home);
        m_process.setProcessEnvironment(environment);
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(program, arguments);
    }
    ~Started() {
        m_process.kill();
        m_process.waitForFinished();
    }
    QProcess& process() { return m_process; }

private:
    QProcess m_process;
};

/// How many pixels of the screen, of every other row and column, have the colour of the sign-in button.
int accentPixels() {
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const auto isAccent = [](QColor pixel) {
        return qAbs(pixel.red() - 0x54) + qAbs(pixel.green() - 0xd1) + qAbs(pixel.blue() - 0xbd) < 24;
    };
    int count = 0;
    for (int y = 0; y < screen.height(); y += 2)
        for (int x = 0; x < screen.width(); x += 2)
            count += isAccent(screen.pixelColor(x, y));
    return count;
}

// The installation must stand on its own: nothing of it may reach back into the build.
TEST(Install, GivesBothProgramsAValidEntryWithItsIconAndASignInScreen) {
    const QTemporaryDir prefix;
    // Naming the component keeps clear of the manifest that a "sudo cmake --install" leaves to root.
    run(LUMETRA_CMAKE, {"--install", LUMETRA_BINARY_DIR, "--component", "Unspecified", "--prefix", prefix.path()});

    const QString entryPath = prefix.filePath("share/applications/lumetra.desktop");
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    ASSERT_FALSE(validator.isEmpty()) << "the package desktop-file-utils is missing";
    EXPECT_EQ(run(validator, {entryPath}).toStdString(), "");

    QSettings entry(entryPath, QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    const QString program = entry.value("Exec").toString().section(' ', 0, 0);
    const QString icon = entry.value("Icon").toString();
    EXPECT_EQ(program.toStdString(), "lumetra");
    EXPECT_TRUE(QFileInfo(prefix.filePath("bin/" + program)).isExecutable());
    EXPECT_TRUE(QImage(prefix.filePath("share/icons/hicolor/scalable/apps/" + icon + ".svg")).width() > 0)
        << icon.toStdString();

    const QTemporaryDir data;
    Started server(prefix.filePath("bin/lumetra-server"),
                   {"--listen", "127.0.0.1:0", "--data-dir", data.filePath("server")}, data.path());
    ASSERT_TRUE(waitUntil([&] { return server.process().canReadLine(); })) << server.process().readAll().data();
    const QString address = QString::fromUtf8(server.process().readLine()).trimmed().section(' ', -1);
    EXPECT_THAT(address.toStdString(), HasSubstr("http://127.0.0.1:"));

    const int before = accentPixels();
    Started client(prefix.filePath("bin/lumetra"), {"--server", address, "--data-dir", data.filePath("client")},
                   data.path());
    EXPECT_TRUE(waitUntil([&] { return accentPixels() > before + 2000; }))
        << "the installed application showed no sign-in screen";
}

} // namespace
} // namespace lumetra::test
