#pragma once

#include "base/Service.h"

#include <QHash>
#include <QString>

namespace lumetra {

/// The tool that each group of the toolbar showed last. A scene change makes the toolbar anew, and a group that came
/// back with its first tool again would hide the one the user had picked.
class ToolGroupChoices : public Service<ToolGroupChoices> {
public:
    ToolGroupChoices() = default;

    /// A group is known by the tool it starts with. Empty for a group that was never unfolded.
    QString shownIn(const QString& group) const { return m_shown.value(group); }
    void remember(const QString& group, const QString& tool) { m_shown.insert(group, tool); }

private:
    QHash<QString, QString> m_shown;
};

} // namespace lumetra
