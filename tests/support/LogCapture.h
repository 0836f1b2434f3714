#pragma once

#include <QObject>
#include <QStringList>

namespace lumetra::test {

/// Collects the log, debug lines included, for as long as it lives.
class LogCapture : public QObject {
public:
    LogCapture();
    ~LogCapture() override;

    const QStringList& lines() const { return m_lines; }
    qsizetype count(const QString& text) const { return m_lines.filter(text).size(); }
    bool contains(const QString& text) const { return count(text) > 0; }

private:
    bool m_debugWasEnabled;
    QStringList m_lines;
};

} // namespace lumetra::test
