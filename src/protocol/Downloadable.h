#pragma once

#include "base/PcbDateTimeConverter.h"
#include "base/PcbEnumParser.h"

namespace lumetra {

/// An exported file that the server stores.
struct Downloadable {
    enum class State { WAITING, IN_PROGRESS, DONE, ERROR };
    BOOST_DESCRIBE_NESTED_ENUM(State, WAITING, IN_PROGRESS, DONE, ERROR)

    int id = 0;
    /// A `State`, by name.
    QString state;
    QString created;
    QString finished;
    QString projectUuid;
    QString mimeType;
    QString name;
    /// Whoever knows it may download the file.
    QString uuid;
    int downloadCnt = 0;
    /// In bytes.
    int size = 0;
    QString lastDownloaded;

    State getState() const { return PcbEnumParser::tryParse<State>(state).value_or(State::ERROR); }
    void setState(State value) { state = PcbEnumParser::nameOf(value); }

    QDateTime getCreated() const { return PcbDateTimeConverter::fromString(created); }
    QDateTime getFinished() const { return PcbDateTimeConverter::fromString(finished); }
    QDateTime getLastDownloaded() const { return PcbDateTimeConverter::fromString(lastDownloaded); }
    void setCreated(const QDateTime& dt) { created = PcbDateTimeConverter::toString(dt); }
    void setFinished(const QDateTime& dt) { finished = PcbDateTimeConverter::toString(dt); }
    void setLastDownloaded(const QDateTime& dt) { lastDownloaded = PcbDateTimeConverter::toString(dt); }
};
BOOST_DESCRIBE_STRUCT(Downloadable, (),
                      (id, state, created, finished, projectUuid, mimeType, name, uuid, downloadCnt, size,
                       lastDownloaded))

/// The answer for a file that is ready.
struct DownloadableMeta {
    QString fileName;
};
BOOST_DESCRIBE_STRUCT(DownloadableMeta, (), (fileName))

} // namespace lumetra
