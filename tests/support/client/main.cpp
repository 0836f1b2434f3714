// The program behind ClientProcess. Usage: headless-client SERVER_URL

#include "support/HeadlessClient.h"
#include "support/RandomEdits.h"

#include <QCoreApplication>

using namespace lumetra;

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    // Without an argument, value(1) gives an empty string instead of reading past the list.
    test::HeadlessClient client(QCoreApplication::arguments().value(1));
    // The command's argument is the seed, and its reply is what commitRandomEdit returns.
    const auto randomEdit = [](const json::value& seed) {
        return toJsonString(test::commitRandomEdit(seed.to_number<quint32>()));
    };
    return client.serve({{"randomEdit", randomEdit}});
}
