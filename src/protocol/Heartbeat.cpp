#include "protocol/Heartbeat.h"

#include "base/PcbEnumParser.h"

#include <QStringList>

namespace lumetra::HeartbeatReply {

QByteArray write(const std::vector<ResponseAction>& actions) {
    QStringList names;
    for (const ResponseAction action : actions)
        names << PcbEnumParser::nameOf(action);
    return names.isEmpty() ? QByteArray("[NONE]") : '[' + names.join(", ").toLatin1() + ']';
}

std::optional<std::vector<ResponseAction>> parse(const QByteArray& text) {
    if (text.isEmpty())
        return std::vector{ResponseAction::NONE};

    std::vector<ResponseAction> actions;
    for (const QString& piece : QString::fromUtf8(text).remove('[').remove(']').split(',')) {
        const auto action = PcbEnumParser::tryParse<ResponseAction>(piece.trimmed().toUpper());
        if (!action)
            return std::nullopt;
        actions.push_back(*action);
    }
    return actions;
}

} // namespace lumetra::HeartbeatReply
