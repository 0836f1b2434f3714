#include "support/FailOnQmlWarnings.h"

#include "support/Printers.h"

#include <QRegularExpression>

namespace lumetra::test {

namespace {

QtMessageHandler previousHandler = nullptr;

void checkMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    static const QRegularExpression FROM_QML(R"(\.qml\b|\bQML\b|qrc:|QQml|QQuick|Qt Quick|QSG|qt\.qml|qt\.quick)");
    const QString origin = QString(context.category) + ' ' + context.file + ' ';
    if (type != QtDebugMsg && type != QtInfoMsg && FROM_QML.match(origin + message).hasMatch())
        ADD_FAILURE() << "QML warning: " << message;
    else
        previousHandler(type, context, message);
}

} // namespace

FailOnQmlWarnings::FailOnQmlWarnings() {
    previousHandler = qInstallMessageHandler(checkMessage);
}

FailOnQmlWarnings::~FailOnQmlWarnings() {
    qInstallMessageHandler(previousHandler);
}

} // namespace lumetra::test
