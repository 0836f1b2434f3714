#pragma once

class QObject;

namespace lumetra {

struct ProjectMeta;

/// Loads the project behind a progress dialog and shows it in the layout editor. Ignored while another one loads; after
/// a failure, which the user is told of, no project is open.
void openInLayoutEditor(QObject* context, const ProjectMeta& project);

} // namespace lumetra
