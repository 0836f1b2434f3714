// One run of the application as far as credentials go: prints the stored password, then stores or removes it.
// Usage: credential-probe DATA_DIR [NEW_PASSWORD | --remove]

#include "platform/PlatformServices.h"

#include <QCoreApplication>

#include <cstdio>

using namespace lumetra;

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    PlatformServices services({.dataDir = arguments.at(1)});
    services.credentials.load(&application, [&] {
        const auto key = PreferenceKeys::KEY_LAST_LOGGED_IN_USER_PASS;
        std::printf("[%s]", qUtf8Printable(services.credentials.get(key)));
        if (arguments.value(2) == "--remove")
            services.credentials.remove(key);
        else if (arguments.size() > 2)
            services.credentials.set(key, arguments[2]);
        QCoreApplication::quit();
    });
    return QCoreApplication::exec();
}
